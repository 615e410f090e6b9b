/*
 * Shows a short text that goes away by itself, through the template's animator or, without one,
 * through a fade made in code. Show looks up the parts on first use and keeps them. The canvas
 * group's alpha is the shared state: the fade in code lowers it to 0, and IsPlaying reads it to
 * tell whether the message is still busy.
 */
#include "framework/ui/MyGuiFlyingMessage.h"
#include "framework/ui/MyGuiCodeBuilt.h"

#include "engine/Log.h"
#include "engine/anim/Tweens.h"
#include "engine/ui/Outline.h"
#include "engine/ui/Shadow.h"
#include "framework/MyUtilities.h"

namespace MyClasses::UI {

// These strings are passed to Animator::Play, so they must match the state names in the template's
// animator.
const char* MyGuiFlyingMessage::StateName(EType type)
{
    switch (type) {
    case EType::ShortFlyFromBot: return "ShortFlyFromBot";
    case EType::LongFlyFromBot: return "LongFlyFromBot";
    case EType::ShortFlyFromMid: return "ShortFlyFromMid";
    case EType::LongFlyFromMid: return "LongFlyFromMid";
    }
    return "";
}

engine::Transform* MyGuiFlyingMessage::Transform() const { return mRootObject ? mRootObject->GetTransform() : nullptr; }

bool MyGuiFlyingMessage::IsPlaying() const { return mCanvasGroup && mCanvasGroup->Alpha() > 0; }

void MyGuiFlyingMessage::Show(const std::string& content, EType type)
{
    if (!mRootObject)
        return;
    // The group is required because IsPlaying depends on its alpha; without it the call ends
    // before the object is activated.
    if (!mCanvasGroup) {
        mCanvasGroup = mRootObject->GetComponent<engine::CanvasGroup>();
        if (!mCanvasGroup) {
            engine::Log::Error("[MyGuiFlyingMessage] Show(): Could not find Canvas Group component.");
            return;
        }
    }
    // A missing text is no reason to stop; the message is played without new content, and the next
    // Show searches again.
    if (!mText)
        if (auto* go = MyUtilities::FindObjectInAllLayers(mRootObject.Get(), "Text"))
            mText = go->GetComponent<engine::Text>();
    mRootObject->SetActive(true);
    if (mText)
        mText->SetText(content);
    // The flag is needed because a null mAnimator alone cannot tell "not searched yet" from "the
    // template has none".
    if (!mIsAnimatorTaken) {
        mAnimator = mRootObject->GetComponent<engine::Animator>();
        mIsAnimatorTaken = true;
    }
    if (mAnimator)
        mAnimator->Play(StateName(type));
    else
        _FadeOutByItself();
}

void MyGuiFlyingMessage::Hide()
{
    if (mRootObject)
        mRootObject->SetActive(false);
}

// A message that nothing fades would stay on screen and count as busy for good, and every later message
// would need a new object.
void MyGuiFlyingMessage::_FadeOutByItself()
{
    engine::CanvasGroup* group = mCanvasGroup.Get();
    // An earlier fade must end before the alpha is set, or it would go on lowering the alpha of
    // the new message.
    engine::Tweens::Kill(group);
    group->SetAlpha(1);
    // The delay keeps the text at full alpha for HOLD_DURATION; once the fade reaches 0, IsPlaying
    // turns false and the object can be used again.
    engine::Tweens::Fade(group, 0, FADE_DURATION).SetDelay(HOLD_DURATION);
}

// Builds a template without an animator, so its messages take the path through _FadeOutByItself.
// The root is created without a parent, which leaves placing it to the caller.
engine::GameObject* MyGuiFlyingMessage::CreateTemplate()
{
    using Preset = MyUtilities::EAnchorPreset;
    using Pivot = MyUtilities::EAnchorPivot;

    auto* root = engine::GameObject::CreateUI(TEMPLATE_NAME);
    MyUtilities::Anchor(root, Preset::DualStretch, Pivot::MiddleCenter, glm::vec2(0.0f), glm::vec2(0.0f));
    auto* group = root->AddComponent<engine::CanvasGroup>();
    group->SetAlpha(1);
    // The message stretches over its whole parent, so it must let taps through to whatever lies
    // beneath it.
    group->SetInteractable(false);
    group->SetBlocksRaycasts(false);

    // Show finds the label by this name.
    auto* textObject = engine::GameObject::CreateUI("Text", root->GetTransform());
    MyUtilities::Anchor(textObject->GetRectTransform(), Preset::HorizontalStretchMiddle, Pivot::MiddleCenter, -400, 50, 0, 0);
    MyGuiCodeBuilt::Label(textObject, "This is flying message", 50, engine::Color(1.0f));
    auto* outline = textObject->AddComponent<engine::Outline>();
    outline->SetEffectColor({ 0, 0, 0, 1 });
    outline->SetEffectDistance({ 2, 2 });
    outline->SetUseGraphicAlpha(false);
    auto* shadow = textObject->AddComponent<engine::Shadow>();
    shadow->SetEffectColor({ 0, 0, 0, 1 });
    shadow->SetEffectDistance({ 1, -2 });
    shadow->SetUseGraphicAlpha(false);
    return root;
}

} // namespace MyClasses::UI
