#pragma once
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/render/Texture.h"

#include <cstdint>

namespace engine {
class GameObject;
class Graphic;
class Transform;
}

namespace MyClasses::UI {

// Screen switches fade through black: a full-screen image on its own top-most canvas, faded in by the
// outgoing screen's exit and out again by the incoming screen's enter. While the image is on it takes
// every touch, so nothing below can be touched during a fade. One serves the whole run.
class MyGuiSceneFading {
public:
    static constexpr const char* TEMPLATE_NAME = "SceneFading";

    enum class EState : int32_t { Idle = 0, FadeIn = 1, FadeOut = 2 };

    MyGuiSceneFading() = default;
    ~MyGuiSceneFading();
    MyGuiSceneFading(const MyGuiSceneFading&) = delete;
    MyGuiSceneFading& operator=(const MyGuiSceneFading&) = delete;

    engine::GameObject* RootObject() const { return mRootObject.Get(); }
    void SetRootObject(engine::GameObject* rootObject) { mRootObject = rootObject; }
    engine::Transform* Transform() const;
    bool IsFading() const { return mState != EState::Idle; }
    EState State() const { return mState; }

    // From black to clear over `duration` seconds of game time; 0 or less clears at once, and so does
    // a fade-in before any screen of the run has faded out: a cold start's first screen has no black
    // to fade from, and fading it in would only hold its taps.
    void FadeIn(float duration);
    // From clear to black; 0 or less shows no black at all.
    void FadeOut(float duration);
    // (Re)starts the per-frame routine on the framework's routine host.
    void TurnOnFading();

    // The built-in fading object: a stretched black image that catches touches, disabled.
    static engine::GameObject* CreateTemplate();

private:
    void _Begin(EState state, float duration);
    void _DisableImage();
    engine::Graphic* _TakeImage();
    engine::Routine _DoFading();
    void _Step();

    engine::Handle<engine::GameObject> mRootObject;
    engine::Handle<engine::Graphic> mImage;
    EState mState { EState::Idle };
    double mBeginTime { 0 };
    double mEndTime { 0 };
    float mDuration { 0 };
    bool mHasFadedOut { false };
    engine::Color mFadingColor { 0.0f, 0.0f, 0.0f, 1.0f };
    engine::RoutineRef mRoutine;
};

} // namespace MyClasses::UI
