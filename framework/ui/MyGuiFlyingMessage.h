#pragma once
#include "engine/GameObject.h"
#include "engine/anim/Animator.h"
#include "engine/text/Text.h"
#include "engine/ui/Canvas.h"

#include <cstdint>
#include <string>

namespace MyClasses::UI {

// A short text that flies across the screen above everything and fades by itself. The flight is the
// template's animation state named after the type; the message is busy while its canvas group shows
// (alpha above 0) and free again once the flight has faded it out. MyGuiManager keeps a growing set of
// them and reuses the free ones.
class MyGuiFlyingMessage {
public:
    enum class EType : int32_t { ShortFlyFromBot = 0, LongFlyFromBot = 1, ShortFlyFromMid = 2, LongFlyFromMid = 3 };

    static constexpr const char* TEMPLATE_NAME = "FlyingMessage";
    // Without an animation to fly it, the message shows this long and then fades out over FADE_DURATION.
    static constexpr float HOLD_DURATION = 0.8f;
    static constexpr float FADE_DURATION = 0.4f;

    static const char* StateName(EType type);

    engine::GameObject* RootObject() const { return mRootObject.Get(); }
    void SetRootObject(engine::GameObject* rootObject) { mRootObject = rootObject; }
    engine::Transform* Transform() const;
    bool IsPlaying() const;

    void Show(const std::string& content, EType type = EType::ShortFlyFromBot);
    void Hide();

    // The stand-in root object for when no template can be had.
    static engine::GameObject* CreateTemplate();

private:
    void _FadeOutByItself();

    engine::Handle<engine::Text> mText;
    engine::Handle<engine::GameObject> mRootObject;
    engine::Handle<engine::Animator> mAnimator;
    engine::Handle<engine::CanvasGroup> mCanvasGroup;
    bool mIsAnimatorTaken { false };
};

} // namespace MyClasses::UI
