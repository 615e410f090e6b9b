#pragma once
#include "engine/RectTransform.h"
#include "engine/render/Texture.h"
#include "engine/ui/Graphic.h"

namespace engine {

// Draws a whole texture, or the part of it in `uvRect` (fractions of the texture, origin bottom-left),
// stretched over its rect. Without a texture it is a solid rect of its colour.
class RawImage : public Graphic {
public:
    const std::shared_ptr<engine::Texture>& GetTexture() const { return _texture; }
    void SetTexture(std::shared_ptr<engine::Texture> texture);
    const Rect& UvRect() const { return _uvRect; }
    void SetUvRect(const Rect& rect);

    std::shared_ptr<Texture> MainTexture() const override { return _texture; }
    void PopulateMesh(MeshBuilder& mesh) const override;

    void VisitFields(FieldVisitor& visitor) override;

private:
    std::shared_ptr<engine::Texture> _texture;
    Rect _uvRect { 0.0f, 0.0f, 1.0f, 1.0f };
};

} // namespace engine
