/*
 * Replaces a graphic's mesh with one flat-coloured copy per entry of CopyOffsets, followed by the
 * original, which is therefore drawn on top. Subclasses change the number and places of the copies
 * by overriding CopyOffsets. The setters mark the graphic dirty because their values only take
 * effect when the mesh is built.
 */
#include "engine/ui/Shadow.h"

#include "engine/FieldVisitor.h"
#include "engine/Registry.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(Shadow, "Shadow");

void Shadow::SetEffectColor(const Color& color)
{
    _effectColor = color;
    MarkGraphicDirty();
}

void Shadow::SetEffectDistance(const glm::vec2& distance)
{
    _effectDistance = distance;
    MarkGraphicDirty();
}

void Shadow::SetUseGraphicAlpha(bool value)
{
    _useGraphicAlpha = value;
    MarkGraphicDirty();
}

void Shadow::ModifyMesh(MeshBuilder& mesh) const
{
    if (mesh.Vertices.empty())
        return;
    auto offsets = CopyOffsets();
    MeshBuilder out;
    out.Vertices.reserve(mesh.Vertices.size() * (offsets.size() + 1));
    out.Indices.reserve(mesh.Indices.size() * (offsets.size() + 1));
    auto append = [&](const glm::vec2* offset) {
        int base = static_cast<int>(out.Vertices.size());
        for (UIVertex v : mesh.Vertices) {
            if (offset) {
                v.Position += glm::vec3(*offset, 0.0f);
                float alpha = _useGraphicAlpha ? _effectColor.a * v.VertexColor.a : _effectColor.a;
                // The vertex colour is replaced, not tinted; only alpha can carry over, so 0.5 on
                // a half-transparent vertex gives 0.25.
                v.VertexColor = Color(glm::vec3(_effectColor), alpha);
            }
            out.Vertices.push_back(v);
        }
        // Indices count from the copy's first vertex: after one quad, 0 to 3 become 4 to 7.
        for (int i : mesh.Indices)
            out.Indices.push_back(base + i);
    };
    for (auto& offset : offsets)
        append(&offset);
    append(nullptr);
    // Swapped in last, since each append reads the untouched source.
    mesh = std::move(out);
}

void Shadow::VisitFields(FieldVisitor& v)
{
    Field(v, "effectColor", _effectColor);
    Field(v, "effectDistance", _effectDistance);
    Field(v, "useGraphicAlpha", _useGraphicAlpha);
    MeshEffect::VisitFields(v);
}

} // namespace engine
