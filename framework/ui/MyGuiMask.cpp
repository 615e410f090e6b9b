/*
 * Fits an alpha texture over a UI graphic by handing shader parameters to its material. Start
 * caches the object's rect and puts the alpha-mask material on the graphic; Update then works out
 * each frame where the mask area lies within that rect, so a mask that moves or resizes is
 * followed.
 */
#include "framework/ui/MyGuiMask.h"

#include "engine/FieldVisitor.h"
#include "engine/GameObject.h"
#include "engine/Registry.h"
#include "engine/ui/Graphic.h"
#include "framework/MyResourceManager.h"

namespace MyClasses::UI {

ENGINE_REGISTER_COMPONENT(MyGuiMask, "MyClasses::UI::MyGuiMask");

void MyGuiMask::VisitFields(engine::FieldVisitor& v)
{
    engine::Field(v, "mMaskTexture", mMaskTexture);
    engine::Field(v, "mMaskRect", mMaskRect);
    engine::Field(v, "mIsFlipAlpha", mIsFlipAlpha);
}

void MyGuiMask::Start()
{
    mRect = GetGameObject()->GetRectTransform();
    mMaterial = MyResourceManager::GetMaterialAlphaMask();
    if (auto* graphic = GetComponent<engine::Graphic>())
        graphic->SetMaterial(mMaterial);
}

void MyGuiMask::Update()
{
    if (!mRect || !mMaterial)
        return;
    engine::RectTransform* mask = mMaskRect ? mMaskRect.Get() : mRect.Get();
    const glm::vec2 r = mRect->GetRect().Size();
    const glm::vec2 m = mask->GetRect().Size();
    const glm::vec2 p(mRect->InverseTransformPoint(mask->Position()));
    // Mask edges as fractions of the graphic, 0 to 1, measured from both centres. With r 200x200,
    // m 100x100 and p (50, 0), min is (0.5, 0.25) and max is (1, 0.75).
    const glm::vec2 min = (p - m * 0.5f) / r + 0.5f;
    const glm::vec2 max = (p + m * 0.5f) / r + 0.5f;
    mMaterial->SetVector("_Min", glm::vec4(min, 0.0f, 0.0f));
    mMaterial->SetVector("_Max", glm::vec4(max, 0.0f, 0.0f));
    mMaterial->SetVector("_AlphaUV", glm::vec4(m / r, 0.0f, 0.0f));
    mMaterial->SetTexture("_AlphaMask", mMaskTexture);
    mMaterial->SetInt("_FlipAlphaMask", mIsFlipAlpha ? 1 : 0);
}

} // namespace MyClasses::UI
