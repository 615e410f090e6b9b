#pragma once
#include "engine/GameObject.h"
#include "engine/anim/Animator.h"
#include "engine/text/Text.h"
#include "framework/MyTimer.h"

#include <cstdint>
#include <optional>
#include <string>

namespace engine {
class CanvasScaler;
}

namespace MyClasses::UI {

enum class EToastMessageDuration : int32_t { Short = 2, Medium = 3, Long = 5 };

// A short text in a bubble near the bottom of the screen that goes away by itself. MyGuiManager keeps one
// on the top canvas and advances it late in each frame; a new show replaces the text and restarts the time.
class MyGuiToastMessage {
public:
    static constexpr const char* TEMPLATE_NAME = "ToastMessage";
    // Share of the reference width beyond which the bubble stops growing and the text wraps.
    static constexpr float MAX_WIDTH_RATIO = 0.95f;
    // Late frames after a show in which the bubble's fitted width is checked.
    static constexpr int RESIZE_FRAMES = 3;

    engine::GameObject* RootObject() const { return mRootObject.Get(); }
    void SetRootObject(engine::GameObject* rootObject) { mRootObject = rootObject; }
    engine::Transform* Transform() const { return mRootObject ? mRootObject->GetTransform() : nullptr; }
    // Whether a countdown is running.
    bool IsCounting() const { return mTimer.has_value(); }

    void Show(const std::string& content, float duration);
    void Hide();
    // `scaler` is the top canvas's scaler, which gives the reference width.
    void LateUpdate(float dt, const engine::CanvasScaler* scaler);

    // The stand-in root object for when no template can be had.
    static engine::GameObject* CreateTemplate();

private:
    void _LimitBubbleWidth(const engine::CanvasScaler* scaler);

    engine::Handle<engine::Text> mText;
    engine::Handle<engine::GameObject> mRootObject;
    engine::Handle<engine::Animator> mAnimator;
    std::optional<MyTimer> mTimer;
    int mNumFrameNeedResize { 0 };
    bool mIsAnimatorTaken { false };
};

} // namespace MyClasses::UI
