#pragma once
#include "engine/Behaviour.h"
#include "engine/RectTransform.h"
#include "engine/render/Material.h"
#include "engine/ui/Mesh.h"

namespace engine {

class Canvas;
class Camera;

// Anything drawn on a canvas. Subclasses fill the mesh in PopulateMesh (local units of their rect)
// and name their texture; the renderer draws enabled graphics on active objects in hierarchy order.
class Graphic : public Behaviour {
public:
    using RequiredComponents = Requires<RectTransform>;

    const Color& GetColor() const { return _color; }
    void SetColor(const Color& color);
    float Alpha() const { return _color.a; }
    void SetAlpha(float alpha) { SetColor({ _color.r, _color.g, _color.b, alpha }); }
    const std::shared_ptr<Material>& GetMaterial() const { return _material; }
    void SetMaterial(std::shared_ptr<Material> material);
    bool RaycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool value) { _raycastTarget = value; }

    RectTransform* GetRectTransform() const { return GetGameObject()->GetRectTransform(); }
    // The nearest canvas among this object and its parents; null when there is none.
    Canvas* GetCanvas() const;

    // Whether a point in screen pixels (origin bottom-left) falls on this graphic.
    virtual bool Raycast(const glm::vec2& screenPoint) const;

    virtual void PopulateMesh(MeshBuilder& mesh) const;
    virtual std::shared_ptr<Texture> MainTexture() const { return nullptr; }
    // The last built mesh; rebuilt when dirty or when the rect changed.
    const MeshBuilder& Mesh();
    void SetVerticesDirty() { _meshDirty = true; }
    bool VerticesDirty() const { return _meshDirty; }

    void VisitFields(FieldVisitor& visitor) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

    Color _color { 1.0f };
    std::shared_ptr<Material> _material;
    bool _raycastTarget { true };

private:
    MeshBuilder _mesh;
    bool _meshDirty { true };
    Rect _meshRect;
};

} // namespace engine
