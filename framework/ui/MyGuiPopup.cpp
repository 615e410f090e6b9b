/*
 * Carries a popup through its life: OnGuiInit finds or creates the root object, OnGuiEnter and
 * OnGuiExit start its animations, and OnGuiVisible and OnGuiInvisible report when these have
 * ended. Hide only changes the state, so the exit steps and the close callback follow when the
 * popup is next run.
 */
#include "framework/ui/MyGuiPopup.h"

#include "engine/Random.h"
#include "engine/Transform.h"
#include "engine/anim/Animator.h"
#include "framework/MyUtilities.h"
#include "framework/ui/MyGuiManager.h"

namespace MyClasses::UI {

namespace {
const char* const CLASS_NAME = "MyGuiPopup";

// A missing animator counts as finished, so a popup without animations never waits.
bool IsStillPlaying(const engine::Animator* animator)
{
    return animator && animator->GetCurrentStateNormalizedTime() < 1.0f;
}

// Keeps a popup whose template is missing running like any other, so that it can still be closed.
engine::GameObject* CreateStandIn(const std::string& name, engine::GameObject* layer)
{
    auto* root = engine::GameObject::CreateUI(name, layer ? layer->GetTransform() : nullptr);
    MyUtilities::Anchor(root, MyUtilities::EAnchorPreset::DualStretch, MyUtilities::EAnchorPivot::MiddleCenter, glm::vec2(0.0f),
        glm::vec2(0.0f));
    return root;
}
} // namespace

MyGuiPopup::MyGuiPopup(EPopupID id, std::string templateName, bool isFloat, bool isRepeatable)
    : MyGuiBase(std::move(templateName))
    , mID(id)
    , mIsFloat(isFloat)
    , mIsRepeatable(isRepeatable)
    , mIsRetainable(!isRepeatable)
{
}

bool MyGuiPopup::IsShowing() const
{
    // Relies on the order of the enum: every state placed after Init counts as showing.
    return mState > EBaseState::Init;
}

void MyGuiPopup::OnGuiInit()
{
    MyGuiBase::OnGuiInit();
    auto* manager = MyGuiManager::Instance();
    engine::GameObject* layer = mIsFloat ? manager->CanvasOnTopFloatPopup() : manager->CanvasOnTopPopup();
    // A repeatable popup skips the search, as a root found by name could belong to another
    // showing; the random number in its name tells copies apart.
    engine::GameObject* root = mIsRepeatable ? nullptr : MyUtilities::FindObjectInFirstLayer(layer, mTemplateName);
    if (!root) {
        const std::string name = mIsRepeatable
            ? mTemplateName + "_Reaptable (" + std::to_string(engine::Random::Range(0, 2147483647)) + ")"
            : mTemplateName;
        // A copy from a bundle keeps the name the bundle gives it, unless it is repeatable.
        root = _CopyTemplate(CLASS_NAME, MyGuiManager::POPUP_DIRECTORY, layer, IsUseAssetBundle() && !mIsRepeatable ? "" : name);
        if (!root)
            root = CreateStandIn(name, layer);
    }
    if (layer && root->GetTransform()->Parent() != layer->GetTransform())
        root->GetTransform()->SetParent(layer->GetTransform(), false);
    mRootObject = root;
}

void MyGuiPopup::OnGuiEnter()
{
    MyGuiBase::OnGuiEnter();
    if (!mRootObject)
        return;
    mRootObject->GetTransform()->SetAsLastSibling();
    mAnimator = mRootObject->GetComponent<engine::Animator>();
    if (mAnimator)
        mAnimator->Play("Show");
}

bool MyGuiPopup::OnGuiVisible()
{
    return !IsStillPlaying(mAnimator.Get());
}

void MyGuiPopup::OnGuiExit()
{
    if (mAnimator)
        mAnimator->Play("Hide");
}

bool MyGuiPopup::OnGuiInvisible()
{
    if (IsStillPlaying(mAnimator.Get()) && mRootObject && mRootObject->ActiveSelf())
        return false;
    // Taken out first: the callback may show this popup again with a new callback, which must stay.
    Action callback = std::move(mOnCloseCallback);
    // A moved-from std::function has an unspecified value, so it is emptied explicitly; otherwise
    // the callback might run again at the next hiding.
    mOnCloseCallback = nullptr;
    if (callback)
        callback();
    return true;
}

void MyGuiPopup::OnGuiBackKey()
{
    MyGuiManager::Instance()->Back();
}

void MyGuiPopup::Hide()
{
    mState = EBaseState::Exit;
}

void MyGuiPopup::HideAndDestroy()
{
    // Sets the state directly, so an override of Hide is not run. Retaining stays off for this
    // popup object from here on.
    mIsRetainable = false;
    mState = EBaseState::Exit;
}

} // namespace MyClasses::UI
