/*
 * Runs the dimmer behind popups: it shows and hides the root object, with an animation where there
 * is an Animator, and turns a tap into closing the current popup. Components are looked up on
 * first use and kept in handles. The shown flag links Show() and Hide(), so repeated calls do not
 * restart an animation.
 */
#include "framework/ui/MyGuiPopupOverlay.h"

#include "engine/GameObject.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Button.h"
#include "framework/MyUtilities.h"
#include "framework/ui/MyGuiButton.h"
#include "framework/ui/MyGuiManager.h"

namespace MyClasses::UI {

engine::Transform* MyGuiPopupOverlay::Transform() const
{
    return mRootObject ? mRootObject->GetTransform() : nullptr;
}

engine::Animator* MyGuiPopupOverlay::_TakeAnimator()
{
    // The flag also remembers a failed lookup, so a root without an Animator is searched once and
    // not on each call.
    if (!mIsAnimatorTaken && mRootObject) {
        mAnimator = mRootObject->GetComponent<engine::Animator>();
        mIsAnimatorTaken = true;
    }
    return mAnimator.Get();
}

void MyGuiPopupOverlay::Show()
{
    if (!mRootObject)
        return;
    // Placed again every frame while popups come and go: replaying "Show" each time would keep it at
    // the first frame of its fade.
    const bool isAppearing = !_isShown || !mRootObject->ActiveSelf();
    mRootObject->SetActive(true);
    _isShown = true;
    if (auto* animator = _TakeAnimator(); animator && isAppearing)
        animator->Play("Show");
    // Show() can run many times on one object; clearing first leaves a single listener, so one tap
    // is handled once.
    auto& click = _TakeButton()->OnEventPointerClick();
    click.RemoveAllListeners();
    mClickListener = click.AddListener(&MyGuiPopupOverlay::_OnClickClose);
}

// Dereferences the root unchecked, so the caller must have tested it, as Show() does.
MyGuiButton* MyGuiPopupOverlay::_TakeButton()
{
    if (!mButton)
        mButton = mRootObject->GetComponent<MyGuiButton>();
    if (!mButton)
        mButton = mRootObject->AddComponent<MyGuiButton>();
    return mButton.Get();
}

void MyGuiPopupOverlay::Hide()
{
    if (!mRootObject)
        return;
    // With an animator the object stays active so that "Hide" can play; it plays only when leaving
    // the shown state.
    auto* animator = _TakeAnimator();
    if (!animator)
        mRootObject->SetActive(false);
    else if (_isShown)
        animator->Play("Hide");
    _isShown = false;
}

engine::GameObject* MyGuiPopupOverlay::CreateTemplate()
{
    auto* root = engine::GameObject::CreateUI(TEMPLATE_NAME);
    MyUtilities::Anchor(root, MyUtilities::EAnchorPreset::DualStretch, MyUtilities::EAnchorPivot::MiddleCenter, glm::vec2(0.0f),
        glm::vec2(0.0f));
    auto* image = root->AddComponent<engine::Image>();
    image->SetColor({ 0.0f, 0.0f, 0.0f, 0.5f });
    image->SetRaycastTarget(true);
    root->AddComponent<engine::Button>()->SetTransition(engine::Selectable::Transition::None);
    auto* button = root->AddComponent<MyGuiButton>();
    button->SetPressAnimationType(MyGuiButton::EAnimationType::None);
    button->SetClickAnimationType(MyGuiButton::EAnimationType::None);
    button->SetSoundResourcePath("");
    return root;
}

// Ignores the tap while the loading indicator shows, when outside clicks are disabled, or unless
// the current popup is in its Update state.
void MyGuiPopupOverlay::_OnClickClose(const engine::PointerEventData&)
{
    auto* manager = MyGuiManager::Instance();
    if (manager->IsShowingLoadingIndicator() || !manager->IsClosePopupByClickingOutside())
        return;
    if (auto* popup = manager->CurrentPopup(); popup && popup->State() == EBaseState::Update)
        popup->Hide();
}

} // namespace MyClasses::UI
