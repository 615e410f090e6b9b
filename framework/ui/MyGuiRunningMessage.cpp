/*
 * Scrolls queued texts one at a time through a mask, as a state machine that Update advances. Show
 * queues a text and, if the root is inactive, sets PreShow, which fills in the text unseen; the
 * Show state then measures it and Update moves it until it has left. The next queued text
 * re-enters at the Show state, while an empty queue leads through Hide back to Idle. Show and both
 * hide calls do nothing until a root is set.
 */
#include "framework/ui/MyGuiRunningMessage.h"
#include "framework/ui/MyGuiCodeBuilt.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/layout/ContentSizeFitter.h"
#include "framework/MyUtilities.h"

#include <algorithm>

namespace MyClasses::UI {

std::string MyGuiRunningMessage::ObjectName(EType type)
{
    switch (type) {
    case EType::Default: return TEMPLATE_NAME;
    case EType::Custom: return std::string(TEMPLATE_NAME) + "_Custom";
    case EType::Custom2: return std::string(TEMPLATE_NAME) + "_Custom2";
    case EType::Custom3: return std::string(TEMPLATE_NAME) + "_Custom3";
    }
    return TEMPLATE_NAME;
}

// A text over the limit pushes out the oldest waiting one: with a limit of 3, a fourth waiting
// text drops the first. The text on screen has already left the queue.
void MyGuiRunningMessage::Show(const std::string& content, float minSpeed, float maxSpeed)
{
    if (!mRootObject)
        return;
    mContents.push_back(content);
    if (static_cast<int>(mContents.size()) > mMaxContentQueue)
        mContents.pop_front();
    mMinSpeed = minSpeed;
    mMaxSpeed = maxSpeed;
    if (!mRootObject->ActiveSelf()) {
        // _Init can reset the state to Idle, so PreShow must be set after it.
        _Init();
        mState = EState::PreShow;
    }
}

void MyGuiRunningMessage::Hide()
{
    if (!mRootObject)
        return;
    _Init();
    mContents.clear();
    mState = EState::Hide;
}

void MyGuiRunningMessage::HideImmedialy()
{
    if (!mRootObject)
        return;
    _Init();
    mContents.clear();
    mState = EState::Hide;
    // Without an animator the Hide state deactivates the root at once, so the single Update below
    // finishes the job.
    mAnimator = nullptr;
    Update(0);
}

// Looks the parts up again on each call until container, mask and text are all found; such a run
// deactivates the root.
void MyGuiRunningMessage::_Init()
{
    if (!mRootObject || (mContainer && mMask && mText))
        return;
    mRootObject->SetActive(false);
    mContainer = MyUtilities::FindObjectInFirstLayer(mRootObject.Get(), "Container");
    auto* mask = MyUtilities::FindObjectInFirstLayer(mContainer.Get(), "Mask");
    mMask = mask ? mask->GetRectTransform() : nullptr;
    auto* text = MyUtilities::FindObjectInFirstLayer(mask, "Text");
    mText = text ? text->GetComponent<engine::Text>() : nullptr;
    // PreShow sets the alpha to 0, and the Show state restores the text from this colour.
    if (mText)
        mTextOriginalColor = mText->GetColor();
    mState = EState::Idle;
}

void MyGuiRunningMessage::_PlaceText() { mText->GetTransform()->SetLocalPosition(mCurPos); }

void MyGuiRunningMessage::Update(float dt)
{
    if (!mText)
        return;
    const float maskWidth = mMask ? mMask->GetRect().Width : 0.0f;
    const float textWidth = mText->GetGameObject()->GetRectTransform()->GetRect().Width;
    switch (mState) {
    case EState::PreShow:
        if (mContents.empty())
            return;
        // Unseen while the layout measures the new text.
        mText->SetAlpha(0);
        mText->SetText(mContents.front());
        mContents.pop_front();
        mRootObject->SetActive(true);
        mAnimator = mRootObject->GetComponent<engine::Animator>();
        if (mAnimator)
            mAnimator->Play("Show");
        mState = EState::Show;
        return;
    // Runs one Update after the text was set, so the layout can resize it before its width is
    // read.
    case EState::Show:
        // Longer texts run faster: with speeds 100 to 200 and a mask 1000 wide, a text of 1500
        // gets 150, one of 500 stays at 100 and one of 3000 stops at 200. The inner max keeps the
        // upper bound from falling below the lower, which std::clamp requires.
        mSpeed = maskWidth > 0 ? std::clamp(mMinSpeed * textWidth / maskWidth, mMinSpeed, std::max(mMinSpeed, mMaxSpeed)) : mMinSpeed;
        // For a text with a centred pivot, the point where its right edge meets the mask's left:
        // -700 for a mask starting at -500 and a text of 400.
        mEndX = (mMask ? mMask->GetRect().X : 0.0f) - textWidth / 2;
        // Just right of the mask, half a second of travel away.
        mCurPos = { textWidth / 2 + maskWidth / 2 + mSpeed / 2, 0, 0 };
        mText->SetColor(mTextOriginalColor);
        _PlaceText();
        mState = EState::Update;
        return;
    case EState::Update:
        mCurPos.x -= mSpeed * dt;
        _PlaceText();
        if (mCurPos.x >= mEndX)
            return;
        if (!mContents.empty()) {
            mText->SetText(mContents.front());
            mContents.pop_front();
            mState = EState::Show;
            return;
        }
        mAnimator = mRootObject->GetComponent<engine::Animator>();
        mState = EState::Hide;
        return;
    case EState::Hide:
        mCurPos = { maskWidth / 2 + textWidth, 0, 0 };
        _PlaceText();
        if (mAnimator) {
            mAnimator->Play("Hide");
            mState = EState::Hiding;
            return;
        }
        mRootObject->SetActive(false);
        mState = EState::Idle;
        return;
    case EState::Hiding:
        if (mAnimator && mAnimator->GetCurrentStateNormalizedTime() < 1)
            return;
        mRootObject->SetActive(false);
        mState = EState::Idle;
        return;
    case EState::Idle:
        return;
    }
}

// Names and nesting must match the lookups in _Init. No animator is added here, so this ticker
// hides without an animation.
engine::GameObject* MyGuiRunningMessage::CreateTemplate(EType type)
{
    using Preset = MyUtilities::EAnchorPreset;
    using Pivot = MyUtilities::EAnchorPivot;

    auto* root = engine::GameObject::CreateUI(ObjectName(type));
    MyUtilities::Anchor(root, Preset::DualStretch, Pivot::MiddleCenter, glm::vec2(0.0f), glm::vec2(0.0f));
    root->AddComponent<engine::Canvas>();

    auto* container = engine::GameObject::CreateUI("Container", root->GetTransform());
    MyUtilities::Anchor(container, Preset::HorizontalStretchTop, Pivot::TopCenter, glm::vec2(200, -160), glm::vec2(-200, -80));
    auto* image = container->AddComponent<engine::Image>();
    image->SetColor({ 0, 0, 0, 0.5f });
    image->SetRaycastTarget(false);

    auto* mask = engine::GameObject::CreateUI("Mask", container->GetTransform());
    MyUtilities::Anchor(mask, Preset::DualStretch, Pivot::MiddleCenter, glm::vec2(100, 0), glm::vec2(-100, 0));
    mask->AddComponent<engine::RectMask2D>();

    auto* textObject = engine::GameObject::CreateUI("Text", mask->GetTransform());
    MyUtilities::Anchor(textObject->GetRectTransform(), Preset::MiddleCenter, Pivot::MiddleCenter, 0, 0);
    MyGuiCodeBuilt::Label(textObject, "This is running message", 50, engine::Color(1.0f), engine::TextAnchor::MiddleLeft, engine::HorizontalWrapMode::Overflow);
    textObject->AddComponent<engine::ContentSizeFitter>()->SetHorizontalFit(engine::ContentSizeFitter::FitMode::PreferredSize);
    return root;
}

} // namespace MyClasses::UI
