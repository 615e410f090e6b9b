/*
 * Draws one quad over the rect with texture coordinates taken from `uvRect`, flipping its vertical
 * axis on the way.
 */
#include "engine/ui/RawImage.h"

#include "engine/FieldVisitor.h"
#include "engine/Registry.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(RawImage, "RawImage");

void RawImage::SetTexture(std::shared_ptr<engine::Texture> texture)
{
    _texture = std::move(texture);
    SetVerticesDirty();
}

void RawImage::SetUvRect(const Rect& rect)
{
    _uvRect = rect;
    SetVerticesDirty();
}

void RawImage::PopulateMesh(MeshBuilder& mesh) const
{
    Rect r = GetRectTransform()->GetRect();
    // uvRect counts up from the bottom; texture coordinates count down from the top.
    float u0 = _uvRect.XMin(), u1 = _uvRect.XMax();
    // With a uvRect Y of 0.25 and height of 0.5, the bottom samples V 0.75 and the top V 0.25.
    float vBottom = 1.0f - _uvRect.YMin(), vTop = 1.0f - _uvRect.YMax();
    UIVertex v[4] = {
        { glm::vec3(r.XMin(), r.YMin(), 0.0f), _color, { u0, vBottom } },
        { glm::vec3(r.XMin(), r.YMax(), 0.0f), _color, { u0, vTop } },
        { glm::vec3(r.XMax(), r.YMax(), 0.0f), _color, { u1, vTop } },
        { glm::vec3(r.XMax(), r.YMin(), 0.0f), _color, { u1, vBottom } },
    };
    mesh.AddQuad(v);
}

void RawImage::VisitFields(FieldVisitor& v)
{
    // The base call also marks the mesh dirty when reading, which covers the two fields below.
    Graphic::VisitFields(v);
    Field(v, "texture", _texture);
    // The rect is visited as a vec4 of x, y, width and height, so it must be copied back
    // afterwards for a read value to take effect.
    glm::vec4 uv(_uvRect.X, _uvRect.Y, _uvRect.Width, _uvRect.Height);
    Field(v, "uvRect", uv);
    _uvRect = Rect { uv.x, uv.y, uv.z, uv.w };
}

} // namespace engine
