#pragma once
#include "engine/render/Texture.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ILayoutElement.h"

namespace engine {

// Draws a sprite over its rect: stretched (Simple), as a nine-slice from the sprite's border
// (Sliced), or partly (Filled). Without a sprite it is a solid rect of its colour.
// Sprite pixels are 100 / pixelsPerUnit local units each.
class Image : public Graphic, public ILayoutElement {
public:
    enum class Type { Simple = 0, Sliced = 1, Filled = 3 };
    enum class FillMethod { Horizontal = 0, Vertical = 1, Radial90 = 2, Radial180 = 3, Radial360 = 4 };
    // fillOrigin per method: Horizontal left 0 / right 1; Vertical bottom 0 / top 1;
    // Radial90 the corner bottom-left 0, top-left 1, top-right 2, bottom-right 3;
    // Radial180 the edge bottom 0, left 1, top 2, right 3; Radial360 the start bottom 0, right 1, top 2, left 3.

    const std::shared_ptr<engine::Sprite>& GetSprite() const { return _sprite; }
    void SetSprite(std::shared_ptr<engine::Sprite> sprite);
    Type GetType() const { return _type; }
    void SetType(Type type);
    bool PreserveAspect() const { return _preserveAspect; }
    void SetPreserveAspect(bool value);
    bool FillCenter() const { return _fillCenter; }
    void SetFillCenter(bool value);
    FillMethod GetFillMethod() const { return _fillMethod; }
    void SetFillMethod(FillMethod method);
    float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount);
    bool FillClockwise() const { return _fillClockwise; }
    void SetFillClockwise(bool value);
    int FillOrigin() const { return _fillOrigin; }
    void SetFillOrigin(int origin);

    // Sizes the rect to the sprite's own size.
    void SetNativeSize();

    std::shared_ptr<Texture> MainTexture() const override { return _sprite ? _sprite->Texture : nullptr; }
    void PopulateMesh(MeshBuilder& mesh) const override;

    float PreferredWidth() const override { return NativeSize().x; }
    float PreferredHeight() const override { return NativeSize().y; }

    void VisitFields(FieldVisitor& visitor) override;

private:
    glm::vec2 NativeSize() const;
    Rect DrawRect() const;
    void Changed(bool layout = false);

    std::shared_ptr<engine::Sprite> _sprite;
    Type _type { Type::Simple };
    bool _preserveAspect { false };
    bool _fillCenter { true };
    FillMethod _fillMethod { FillMethod::Radial360 };
    float _fillAmount { 1.0f };
    bool _fillClockwise { true };
    int _fillOrigin { 0 };
};

} // namespace engine
