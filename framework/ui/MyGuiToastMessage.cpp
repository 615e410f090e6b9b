/*
 * Shows a text in a bubble, counts its time down and hides it again. Show finds the parts under
 * the root, starts the timer and arms a few width checks; LateUpdate spends those checks, advances
 * the timer and calls Hide when it runs out. The timer doubles as the running flag: while it is
 * empty LateUpdate does nothing. The root object must be set before Show, which otherwise returns
 * at once.
 */
#include "framework/ui/MyGuiToastMessage.h"
#include "framework/ui/MyGuiCodeBuilt.h"

#include "engine/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/layout/ContentSizeFitter.h"
#include "engine/ui/layout/HorizontalLayoutGroup.h"
#include "engine/ui/layout/LayoutElement.h"
#include "framework/MyUtilities.h"

namespace MyClasses::UI {

namespace {
// The bubble is taken to be the text's direct parent. Without a parent or a LayoutElement on it
// the result is null, and callers then leave the width alone.
engine::LayoutElement* BubbleLayout(engine::Text* text)
{
    engine::Transform* bubble = text->GetTransform()->Parent();
    return bubble ? bubble->GetGameObject()->GetComponent<engine::LayoutElement>() : nullptr;
}
} // namespace

void MyGuiToastMessage::Show(const std::string& content, float duration)
{
    if (!mRootObject)
        return;
    if (!mText)
        if (auto* go = MyUtilities::FindObjectInAllLayers(mRootObject.Get(), "Text"))
            mText = go->GetComponent<engine::Text>();
    // Leaves before the timer or the root is touched, so a failed show does not disturb the
    // current state.
    if (!mText) {
        engine::Log::Error("[MyGuiToastMessage] Show(): Could not find Text component.");
        return;
    }
    // A bubble held at the wrap width by the last long text fits the new one again.
    if (auto* layout = BubbleLayout(mText.Get()))
        layout->SetPreferredWidth(-1);
    mTimer.emplace(duration);
    mRootObject->SetActive(true);
    mText->SetText(content);
    // The flag, not the pointer, records the lookup, so a root without an animator is searched
    // just once.
    if (!mIsAnimatorTaken) {
        mAnimator = mRootObject->GetComponent<engine::Animator>();
        mIsAnimatorTaken = true;
    }
    if (mAnimator)
        mAnimator->Play("Show");
    mNumFrameNeedResize = RESIZE_FRAMES;
}

// With an animator the root stays active and the "Hide" state does the rest; without one the root
// is switched off. Clearing the timer first ends the countdown in both cases.
void MyGuiToastMessage::Hide()
{
    if (!mRootObject)
        return;
    mTimer.reset();
    if (mAnimator)
        mAnimator->Play("Hide");
    else
        mRootObject->SetActive(false);
}

void MyGuiToastMessage::LateUpdate(float dt, const engine::CanvasScaler* scaler)
{
    if (!mTimer)
        return;
    // Runs ahead of the timer, so even a toast that expires in this frame gets its width checked.
    if (mNumFrameNeedResize > 0) {
        _LimitBubbleWidth(scaler);
        --mNumFrameNeedResize;
    }
    mTimer->Update(dt);
    // Hide empties mTimer, so nothing after this call may use it.
    if (mTimer->IsJustDone())
        Hide();
}

// The bubble fits its text, so a long text would run off the screen unless it is held to a width at
// which the text wraps. The fitted width is known only after a layout pass, hence the few late frames.
void MyGuiToastMessage::_LimitBubbleWidth(const engine::CanvasScaler* scaler)
{
    if (!mRootObject || !mText || !scaler)
        return;
    engine::Transform* parent = mText->GetTransform()->Parent();
    auto* bubble = parent ? parent->GetGameObject()->GetRectTransform() : nullptr;
    if (!bubble)
        return;
    const float width = bubble->SizeDelta().x;
    // With a reference width of 1920 the limit is 1824: a bubble fitted to 2000 is held at 1824,
    // one of 1500 is left as it is.
    const float limit = MAX_WIDTH_RATIO * scaler->ReferenceResolution().x;
    if (width <= 0 || width <= limit)
        return;
    if (auto* layout = BubbleLayout(mText.Get()))
        layout->SetPreferredWidth(limit);
}

// Show relies on this layout: it looks the label up by the name "Text" and expects the
// LayoutElement on the label's parent.
engine::GameObject* MyGuiToastMessage::CreateTemplate()
{
    using Preset = MyUtilities::EAnchorPreset;
    using Pivot = MyUtilities::EAnchorPivot;

    auto* root = engine::GameObject::CreateUI(TEMPLATE_NAME);
    MyUtilities::Anchor(root, Preset::DualStretch, Pivot::MiddleCenter, glm::vec2(0.0f), glm::vec2(0.0f));

    auto* container = engine::GameObject::CreateUI("Container", root->GetTransform());
    MyUtilities::Anchor(container->GetRectTransform(), Preset::BottomCenter, Pivot::BottomCenter, 500, 80, 0, 40);
    auto* image = container->AddComponent<engine::Image>();
    image->SetColor({ 0, 0, 0, 0.5f });
    image->SetRaycastTarget(false);
    auto* element = container->AddComponent<engine::LayoutElement>();
    element->SetMinWidth(80);
    element->SetMinHeight(80);
    auto* group = container->AddComponent<engine::HorizontalLayoutGroup>();
    group->SetPadding({ 20, 20, 20, 20 });
    group->SetChildAlignment(engine::LayoutGroup::Alignment::MiddleCenter);
    group->SetChildControlWidth(true);
    group->SetChildControlHeight(true);
    group->SetChildForceExpandWidth(true);
    group->SetChildForceExpandHeight(true);
    auto* fitter = container->AddComponent<engine::ContentSizeFitter>();
    fitter->SetHorizontalFit(engine::ContentSizeFitter::FitMode::PreferredSize);
    fitter->SetVerticalFit(engine::ContentSizeFitter::FitMode::PreferredSize);
    auto* canvasGroup = container->AddComponent<engine::CanvasGroup>();
    // Together with the image's raycast setting this lets touches pass through the bubble to
    // whatever lies below.
    canvasGroup->SetAlpha(1);
    canvasGroup->SetInteractable(false);
    canvasGroup->SetBlocksRaycasts(false);

    auto* textObject = engine::GameObject::CreateUI("Text", container->GetTransform());
    MyGuiCodeBuilt::Label(textObject, "This is toast message", 50, engine::Color(1.0f));
    return root;
}

} // namespace MyClasses::UI
