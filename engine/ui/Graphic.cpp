/*
 * Keeps a canvas element's cached mesh current and answers hit tests on it. Setters and field
 * reads raise a dirty flag; the next Mesh() call rebuilds through the virtual PopulateMesh, then
 * lets the enabled effects beside the graphic rewrite the result. Hit tests use rects and not the
 * mesh, so an effect that draws outside the rect does not widen the hit area.
 */
#include "engine/ui/Graphic.h"

#include "engine/FieldVisitor.h"
#include "engine/Registry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/MeshEffect.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/UiRoles.h"

namespace engine {

void Graphic::SetColor(const Color& color)
{
    if (_color == color)
        return;
    _color = color;
    _meshDirty = true;
}

void Graphic::SetMaterial(std::shared_ptr<Material> material)
{
    _material = std::move(material);
    _meshDirty = true;
}

Canvas* Graphic::GetCanvas() const { return UiRoles::EnabledCanvasFrom(GetGameObject()); }

bool Graphic::Raycast(const glm::vec2& screenPoint) const
{
    auto* rt = GetRectTransform();
    Canvas* canvas = GetCanvas();
    if (!rt || !canvas)
        return false;
    glm::vec3 world = canvas->ScreenToWorldPoint(screenPoint);
    // The same world point is converted into each rect's own local space, so this serves the
    // graphic and the masks above it.
    auto inside = [&](const RectTransform* r) { return r->GetRect().Contains(glm::vec2(r->InverseTransformPoint(world))); };
    if (!inside(rt))
        return false;
    // What a mask hides cannot be hit either (the rows of a scroll view outside its viewport).
    for (auto* go = GetGameObject()->Parent(); go; go = go->Parent())
        if (RectMask2D::ClipsSubtree(go) && !inside(go->GetRectTransform()))
            return false;
    return true;
}

void Graphic::PopulateMesh(MeshBuilder& mesh) const
{
    Rect r = GetRectTransform()->GetRect();
    UIVertex v[4];
    const glm::vec2 pos[4] = { { r.XMin(), r.YMin() }, { r.XMin(), r.YMax() }, { r.XMax(), r.YMax() }, { r.XMax(), r.YMin() } };
    // V is 1 at the bottom because texture coordinates start at the top.
    const glm::vec2 uv[4] = { { 0, 1 }, { 0, 0 }, { 1, 0 }, { 1, 1 } };
    for (int i = 0; i < 4; ++i)
        v[i] = UIVertex { glm::vec3(pos[i], 0.0f), _color, uv[i] };
    mesh.AddQuad(v);
}

const MeshBuilder& Graphic::Mesh()
{
    Rect r = GetRectTransform()->GetRect();
    // A resize does not raise the dirty flag, so the rect is compared with the one last built for.
    if (_meshDirty || r != _meshRect) {
        _mesh.Clear();
        PopulateMesh(_mesh);
        // Effects run in component order, each on the output of the one before.
        for (auto* effect : GetGameObject()->GetComponents<MeshEffect>())
            if (effect->IsActiveAndEnabled())
                effect->ModifyMesh(_mesh);
        _meshRect = r;
        _meshDirty = false;
    }
    return _mesh;
}

void Graphic::OnEnable() { _meshDirty = true; }

void Graphic::OnDisable() { }

void Graphic::VisitFields(FieldVisitor& v)
{
    Field(v, "color", _color);
    Field(v, "material", _material);
    Field(v, "raycastTarget", _raycastTarget);
    if (v.IsReading())
        _meshDirty = true;
}

} // namespace engine
