#include "engine/ui/Graphic.h"

#include "engine/FieldVisitor.h"
#include "engine/Registry.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"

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

Canvas* Graphic::GetCanvas() const
{
    for (auto* go = GetGameObject(); go; go = go->Parent())
        if (auto* c = go->GetComponent<Canvas>(); c && c->IsActiveAndEnabled())
            return c;
    return nullptr;
}

bool Graphic::Raycast(const glm::vec2& screenPoint) const
{
    auto* rt = GetRectTransform();
    Canvas* canvas = GetCanvas();
    if (!rt || !canvas)
        return false;
    Canvas* root = canvas->RootCanvas();
    glm::vec3 world(screenPoint, 0.0f);
    if (root->GetRenderMode() != RenderMode::ScreenSpaceOverlay)
        if (Camera* cam = root->WorldCamera())
            world = cam->ScreenToWorldPoint(glm::vec3(screenPoint, 0.0f));
    glm::vec3 local = rt->InverseTransformPoint(world);
    return rt->GetRect().Contains(glm::vec2(local));
}

void Graphic::PopulateMesh(MeshBuilder& mesh) const
{
    Rect r = GetRectTransform()->GetRect();
    UIVertex v[4];
    const glm::vec2 pos[4] = { { r.XMin(), r.YMin() }, { r.XMin(), r.YMax() }, { r.XMax(), r.YMax() }, { r.XMax(), r.YMin() } };
    const glm::vec2 uv[4] = { { 0, 1 }, { 0, 0 }, { 1, 0 }, { 1, 1 } };
    for (int i = 0; i < 4; ++i)
        v[i] = UIVertex { glm::vec3(pos[i], 0.0f), _color, uv[i] };
    mesh.AddQuad(v);
}

const MeshBuilder& Graphic::Mesh()
{
    Rect r = GetRectTransform()->GetRect();
    if (_meshDirty || r != _meshRect) {
        _mesh.Clear();
        PopulateMesh(_mesh);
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
