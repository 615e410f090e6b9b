#pragma once
#include "engine/Behaviour.h"
#include "engine/Event.h"
#include "engine/RectTransform.h"
#include "engine/Routine.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/Texture.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/events/EventHandlers.h"

#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <optional>
#include <string>

namespace MyClasses::UI {

// Makes a toolkit button tappable for game code: turns the pointer's down, up and click into its own
// down, hold, up, click and double-click events, shrinks while pressed (keeping the area that catches
// the finger at its resting size), can play a scale animation on click, plays a click sound, and offers
// looks and an enable switch that also turns hit-testing off.
//
// The animations run on the framework's routine host, not on the button: deactivating the button's
// object leaves them running to their end. Each button keys its routines by its own instance, so one
// button's animation never stops another's.
class MyGuiButton : public engine::Behaviour,
                    public engine::IPointerDownHandler,
                    public engine::IPointerUpHandler,
                    public engine::IPointerClickHandler {
public:
    using RequiredComponents = engine::Requires<engine::RectTransform, engine::Button>;

    enum class EAnimationType : int32_t { None = 0, Scale = 1 };
    enum class ESoundType : int32_t { None = 0, ResourcesPath = 1, AudioClip = 2 };
    enum class EEffectType : int8_t { None = 0, Dark = 1, DarkImageOnly = 2, DarkTextOnly = 3, Gray = 4, GrayImageOnly = 5, GrayTextOnly = 6 };
    using MyPointerEvent = engine::Event<const engine::PointerEventData&>;

    static constexpr const char* DO_PRESS_SCALE_DOWN_ANIMATION = "_DoPressScaleDownAnimation_";
    static constexpr const char* DO_PRESS_SCALE_UP_ANIMATION = "_DoPressScaleUpAnimation_";
    static constexpr const char* DO_CLICK_SCALE_ANIMATION = "_DoClickScaleAnimation_";
    // Two taps at most this many seconds of game time apart make a double-click.
    static constexpr double DOUBLE_CLICK_INTERVAL = 0.5;
    static constexpr const char* EXTRA_TOUCH_ZONE_NAME = "ExtraTouchZone";

    const glm::vec3& OriginalScale() const { return mOriginalScale; }
    void SetOriginalScale(const glm::vec3& value) { mOriginalScale = value; }
    EAnimationType PressAnimationType() const { return mPressAnimationType; }
    void SetPressAnimationType(EAnimationType value) { mPressAnimationType = value; }
    const glm::vec3& PressAnimationScaleBy() const { return mPressAnimationScaleBy; }
    void SetPressAnimationScaleBy(const glm::vec3& value) { mPressAnimationScaleBy = value; }
    float PressAnimationDelayTime() const { return mPressAnimationDelayTime; }
    void SetPressAnimationDelayTime(float value) { mPressAnimationDelayTime = value; }
    float PressAnimationDownDuration() const { return mPressAnimationDownDuration; }
    void SetPressAnimationDownDuration(float value) { mPressAnimationDownDuration = value; }
    float PressAnimationUpDuration() const { return mPressAnimationUpDuration; }
    void SetPressAnimationUpDuration(float value) { mPressAnimationUpDuration = value; }
    bool PressAnimationUseExtraTouchZone() const { return mPressAnimationUseExtraTouchZone; }
    void SetPressAnimationUseExtraTouchZone(bool value) { mPressAnimationUseExtraTouchZone = value; }
    EAnimationType ClickAnimationType() const { return mClickAnimationType; }
    void SetClickAnimationType(EAnimationType value) { mClickAnimationType = value; }
    const glm::vec3& ClickAnimationScaleBy() const { return mClickAnimationScaleBy; }
    void SetClickAnimationScaleBy(const glm::vec3& value) { mClickAnimationScaleBy = value; }
    float ClickAnimationDelayTime() const { return mClickAnimationDelayTime; }
    void SetClickAnimationDelayTime(float value) { mClickAnimationDelayTime = value; }
    float ClickAnimationDownDuration() const { return mClickAnimationDownDuration; }
    void SetClickAnimationDownDuration(float value) { mClickAnimationDownDuration = value; }
    float ClickAnimationUpDuration() const { return mClickAnimationUpDuration; }
    void SetClickAnimationUpDuration(float value) { mClickAnimationUpDuration = value; }
    ESoundType SoundType() const { return mClickSoundType; }
    void SetSoundType(ESoundType value) { mClickSoundType = value; }
    const std::string& SoundResourcePath() const { return mClickSoundResourcePath; }
    void SetSoundResourcePath(std::string value) { mClickSoundResourcePath = std::move(value); }
    const std::shared_ptr<engine::AudioClip>& SoundAudioClip() const { return mClickSoundAudioClip; }
    void SetSoundAudioClip(std::shared_ptr<engine::AudioClip> value) { mClickSoundAudioClip = std::move(value); }
    float SoundDelayTime() const { return mClickSoundDelayTime; }
    void SetSoundDelayTime(float value) { mClickSoundDelayTime = value; }
    float SoundLocalVolume() const { return mClickSoundLocalVolume; }
    void SetSoundLocalVolume(float value) { mClickSoundLocalVolume = value; }
    bool IsTriggerEventAfterAnimationComplete() const { return mIsTriggerClickEventAfterAnimationComplete; }
    void SetIsTriggerEventAfterAnimationComplete(bool value) { mIsTriggerClickEventAfterAnimationComplete = value; }

    engine::Button* Button();
    engine::Image* Image();
    engine::Image* Icon();
    engine::Text* Text();
    // Enabled, with at least one of image, icon and text catching touches (as they were last looked up).
    bool IsEnable() const;
    bool IsDark() const;
    bool IsGray() const;
    engine::Transform* ExtraTouchZone() const { return mPressAnimationExtraTouchZone.Get(); }

    // Each event is made on first use; one nobody asked for is never raised. Asking for the double-click
    // event turns double-click recognition on for good.
    MyPointerEvent& OnEventPointerClick() { return _Event(mOnEventPointerClick); }
    MyPointerEvent& OnEventPointerDoubleClick() { return _Event(mOnEventPointerDoubleClick); }
    MyPointerEvent& OnEventPointerDown() { return _Event(mOnEventPointerDown); }
    // Raised every frame while a press is held.
    MyPointerEvent& OnEventPointerPress() { return _Event(mOnEventPointerPress); }
    MyPointerEvent& OnEventPointerUp() { return _Event(mOnEventPointerUp); }

    void SetActive(bool isActive);
    void Active() { SetActive(true); }
    void Deactive() { SetActive(false); }
    // A disabled button hears no pointer, raises nothing and lets touches through to what lies below.
    // Disabling it during a press ends the press: the button returns to its resting scale at once.
    void SetEnable(bool isEnable);
    void Enable() { SetEnable(true); }
    void Disable() { SetEnable(false); }

    void SetImage(std::shared_ptr<engine::Sprite> sprite);
    void SetIcon(std::shared_ptr<engine::Sprite> sprite);
    void SetText(std::string text);

    // The same look again does nothing.
    void SetEffect(EEffectType effectType);
    void Normalize();
    void Darken();
    void SetDark(bool isDark);
    // Only choose the look that Darken applies.
    void SetDarkMode(bool isDarkImage, bool isDarkText);
    void GrayOut();
    void SetGray(bool isGray);
    void SetGrayMode(bool isGrayImage, bool isGrayText);
    void SetOpacity(float alpha);
    void Opacity() { SetOpacity(0.6f); }

    // A click from code: raised with a fresh record whose pressed object is the button, with the sound
    // and the click animation; never a double-click. Nothing while the toolkit button is not interactable.
    void SelfClick();

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    void OnPointerClick(engine::PointerEventData& eventData) override;

    void VisitFields(engine::FieldVisitor& v) override;

protected:
    void Awake() override;
    void Update() override;

private:
    static MyPointerEvent& _Event(std::unique_ptr<MyPointerEvent>& event);
    std::string _Key(const char* prefix) const;
    bool _IsInteractable();
    void _InitImage();
    void _InitIcon();
    void _InitText();
    void _InitExtraTouchZone();
    void _ShowExtraTouchZone();
    void _CounterScaleExtraTouchZone();
    void _ResetExtraTouchZone();
    bool _IsPressReturnComplete() const;
    // Raises the event with the waiting click record, then drops the record either way.
    void _RaiseWaitingClick(bool isDoubleClick);
    void _ProcessPointerClickEvent() { _ProcessTap(false); }
    void _ProcessPointerDoubleClickEvent() { _ProcessTap(true); }
    void _ProcessTap(bool isDoubleClick);
    void _PlayClickSound();
    void _OnPressScaleUpComplete();
    void _OnClickScaleComplete(bool isDoubleClick);
    // Stops every scale animation of this button and puts it back at rest.
    void _CancelAnimations();

    static engine::Routine _DoPressScaleDownAnimation(engine::Handle<MyGuiButton> self);
    static engine::Routine _DoPressScaleUpAnimation(engine::Handle<MyGuiButton> self);
    static engine::Routine _DoClickScaleAnimation(engine::Handle<MyGuiButton> self, bool isDoubleClick);

    engine::Handle<engine::Button> mButton;
    engine::Handle<engine::Image> mImage;
    engine::Handle<engine::Image> mIcon;
    engine::Handle<engine::Text> mText;
    glm::vec3 mOriginalScale { 0.0f };
    EAnimationType mPressAnimationType { EAnimationType::Scale };
    glm::vec3 mPressAnimationScaleBy { -0.1f, -0.1f, 0.0f };
    float mPressAnimationDelayTime { 0 };
    float mPressAnimationDownDuration { 0.07f };
    float mPressAnimationUpDuration { 0.05f };
    bool mPressAnimationUseExtraTouchZone { true };
    engine::Handle<engine::Transform> mPressAnimationExtraTouchZone;
    EAnimationType mClickAnimationType { EAnimationType::None };
    glm::vec3 mClickAnimationScaleBy { -0.1f, -0.1f, 0.0f };
    float mClickAnimationDelayTime { 0 };
    float mClickAnimationDownDuration { 0.07f };
    float mClickAnimationUpDuration { 0.05f };
    ESoundType mClickSoundType { ESoundType::ResourcesPath };
    std::string mClickSoundResourcePath { "Sounds/sfx_click" };
    std::shared_ptr<engine::AudioClip> mClickSoundAudioClip;
    float mClickSoundDelayTime { 0 };
    float mClickSoundLocalVolume { 1 };
    bool mIsTriggerClickEventAfterAnimationComplete { false };

    std::unique_ptr<MyPointerEvent> mOnEventPointerDoubleClick;
    std::unique_ptr<MyPointerEvent> mOnEventPointerClick;
    std::unique_ptr<MyPointerEvent> mOnEventPointerDown;
    std::unique_ptr<MyPointerEvent> mOnEventPointerPress;
    std::unique_ptr<MyPointerEvent> mOnEventPointerUp;
    std::optional<engine::PointerEventData> mPointerEventDataPress;
    std::optional<engine::PointerEventData> mPointerEventDataClick;
    // The waiting click record was recognised as the second tap of a double-click.
    bool mIsWaitingDoubleClick { false };
    EEffectType mEffectType { EEffectType::None };
    EEffectType mDarkType { EEffectType::Dark };
    EEffectType mGrayType { EEffectType::Gray };
    bool mIsPressAnimationScaleCompleted { false };
    // Game time of the last single click while double-clicks are recognised.
    std::optional<double> mLastClickTime;
    // The press routine (down or return, whichever runs) and the click routine, to tell whether a scale
    // animation is under way.
    engine::RoutineRef mPressRoutine;
    engine::RoutineRef mClickRoutine;
};

} // namespace MyClasses::UI
