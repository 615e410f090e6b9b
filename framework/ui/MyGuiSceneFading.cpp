/*
 * Fades a full-screen image in and out by changing its alpha. FadeIn and FadeOut only record the
 * times and the state; the routine started by TurnOnFading does the drawing, one step a frame.
 * Without that routine a timed fade never ends, and IsFading depends on the same state.
 */
#include "framework/ui/MyGuiSceneFading.h"

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/Image.h"
#include "framework/MyPrivateCoroutiner.h"
#include "framework/MyUtilities.h"

namespace MyClasses::UI {

namespace {
const std::string ROUTINE_KEY = "MyGuiSceneFading_HandleFading";
}

MyGuiSceneFading::~MyGuiSceneFading()
{
    // The routine runs on the shared host and would outlive this object.
    if (auto state = mRoutine.State())
        engine::RoutineScheduler::Stop(state);
}

engine::Transform* MyGuiSceneFading::Transform() const
{
    return mRootObject ? mRootObject->GetTransform() : nullptr;
}

// Before the first FadeOut there is no cover to lift, so the duration becomes 0 and the fade ends
// at once.
void MyGuiSceneFading::FadeIn(float duration)
{
    _Begin(EState::FadeIn, mHasFadedOut ? duration : 0.0f);
}

void MyGuiSceneFading::FadeOut(float duration)
{
    mHasFadedOut = true;
    _Begin(EState::FadeOut, duration);
}

void MyGuiSceneFading::_Begin(EState state, float duration)
{
    // Handles zero here because _Step divides by the duration. The image is switched off even for
    // a fade-out.
    if (duration <= 0) {
        _DisableImage();
        mState = EState::Idle;
        return;
    }
    mBeginTime = engine::Time::Seconds();
    mEndTime = mBeginTime + duration;
    mDuration = duration;
    mState = state;
}

void MyGuiSceneFading::TurnOnFading()
{
    mRoutine = MyPrivateCoroutiner::Start(ROUTINE_KEY, _DoFading());
}

engine::GameObject* MyGuiSceneFading::CreateTemplate()
{
    auto* root = engine::GameObject::CreateUI(TEMPLATE_NAME);
    auto* image = root->AddComponent<engine::Image>();
    image->SetColor({ 0.0f, 0.0f, 0.0f, 1.0f });
    image->SetRaycastTarget(true);
    image->SetEnabled(false);
    MyUtilities::Anchor(root, MyUtilities::EAnchorPreset::DualStretch, MyUtilities::EAnchorPivot::MiddleCenter, glm::vec2(0.0f),
        glm::vec2(0.0f));
    return root;
}

void MyGuiSceneFading::_DisableImage()
{
    if (auto* image = _TakeImage())
        image->SetEnabled(false);
}

// Looks again while the handle is empty, so a root set later is still picked up.
engine::Graphic* MyGuiSceneFading::_TakeImage()
{
    if (!mImage && mRootObject)
        mImage = mRootObject->GetComponent<engine::Graphic>();
    return mImage.Get();
}

engine::Routine MyGuiSceneFading::_DoFading()
{
    if (auto* image = _TakeImage()) {
        image->SetRaycastTarget(true);
        image->SetEnabled(false);
        // Read once at the start; each step reuses its red, green and blue and replaces the alpha.
        mFadingColor = image->GetColor();
    }
    while (true) {
        _Step();
        co_await engine::NextFrame {};
    }
}

// Alpha follows the clock, not a frame count: 0.1 s into a fade of 0.5 s it is 0.2 when fading out
// and 0.8 when fading in.
void MyGuiSceneFading::_Step()
{
    if (mState == EState::Idle)
        return;
    const double now = engine::Time::Seconds();
    // Not clamped: the last frame of a fade may overshoot, and ends the fade.
    const auto alpha = static_cast<float>(mState == EState::FadeOut ? (now - mBeginTime) / mDuration : (mEndTime - now) / mDuration);
    engine::Graphic* image = _TakeImage();
    if (image) {
        image->SetColor({ mFadingColor.r, mFadingColor.g, mFadingColor.b, alpha });
        image->SetEnabled(true);
    }
    // The image stays enabled after a fade-out, so the screen remains covered until the next
    // fade-in.
    if (mState == EState::FadeOut && alpha >= 1.0f) {
        mState = EState::Idle;
    } else if (mState == EState::FadeIn && alpha <= 0.0f) {
        if (image)
            image->SetEnabled(false);
        mState = EState::Idle;
    }
}

} // namespace MyClasses::UI
