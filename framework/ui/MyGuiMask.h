#pragma once
#include "engine/Behaviour.h"
#include "engine/RectTransform.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"

#include <memory>

namespace MyClasses::UI {

// Masks the graphic of its object with the shared alpha-mask material. Every mask writes into that one
// material, so masks shown at the same time all show the parameters written last in the frame.
class MyGuiMask : public engine::Behaviour {
public:
    void VisitFields(engine::FieldVisitor& v) override;

protected:
    void Start() override;
    void Update() override;

private:
    std::shared_ptr<engine::Texture> mMaskTexture;
    // The area the mask covers; the graphic's own rect when unset.
    engine::Handle<engine::RectTransform> mMaskRect;
    bool mIsFlipAlpha { false };
    engine::Handle<engine::RectTransform> mRect;
    std::shared_ptr<engine::Material> mMaterial;
};

} // namespace MyClasses::UI
