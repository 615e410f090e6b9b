#pragma once
#include "engine/Behaviour.h"
#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/PersistentEvent.h"
#include "engine/Routine.h"
#include "engine/Transform.h"
#include "engine/render/Texture.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace MyClasses::UI {

// An on/off switch: a knob image that slides between two markers over a background image, with
// optional pictures, decorations and captions per state. A click on its button flips it with a slide;
// every change, with or without the slide, ends by raising OnValueChange with the new value, also when
// the value stays the same. The sound fields are only held for callers; the switch plays nothing.
class MyGuiToggleButton : public engine::Behaviour {
public:
    enum class EEffectType : int8_t { None = 0, Dark = 1, Gray = 2 };
    // Calls bound in scene data, then the listeners added in code; removing listeners leaves the
    // data-bound calls in place.
    class EngineEventBoolean {
    public:
        engine::Subscription AddListener(std::function<void(bool)> listener) { return _listeners.AddListener(std::move(listener)); }
        void RemoveAllListeners() { _listeners.RemoveAllListeners(); }
        size_t ListenerCount() const { return _listeners.ListenerCount(); }
        engine::PersistentEvent& PersistentCalls() { return _persistent; }
        void Invoke(bool value)
        {
            _persistent.Invoke(value);
            _listeners.Invoke(value);
        }

    private:
        engine::PersistentEvent _persistent;
        engine::Event<bool> _listeners;
    };

    EngineEventBoolean OnValueChange;

    bool IsEnableSoundClick() const { return mIsEnableSoundClick; }
    void SetIsEnableSoundClick(bool value) { mIsEnableSoundClick = value; }
    const std::string& SFXClick() const { return mSFXClick; }
    void SetSFXClick(std::string value) { mSFXClick = std::move(value); }
    float SlideTime() const { return mSlideTime; }
    void SetSlideTime(float value) { mSlideTime = value; }
    bool IsToggle() const { return mIsToggle; }
    EEffectType EffectType() const { return mEffectType; }
    bool IsDark() const { return mEffectType == EEffectType::Dark; }
    bool IsGray() const { return mEffectType == EEffectType::Gray; }
    // Whether the background image component is enabled; SetEnable leaves this alone.
    bool IsEnable() const;

    // With the slide the value is applied when the knob arrives; without it, before this returns.
    // A slide started while another runs does not stop the first.
    void SetToggle(bool isToggle, bool isShowAnim);

    void SetActive(bool isActive);
    void Active() { SetActive(true); }
    void Deactive() { SetActive(false); }
    // Only turns hit-testing of the background and the knob on or off.
    void SetEnable(bool isEnable);
    void Enable() { SetEnable(true); }
    void Disable() { SetEnable(false); }

    // Applied again even when it is the current look.
    void SetEffect(EEffectType effectType);
    void Normalize() { SetEffect(EEffectType::None); }
    void Darken() { SetEffect(EEffectType::Dark); }
    void GrayOut() { SetEffect(EEffectType::Gray); }
    // False goes back to None only from Dark; SetGray likewise only from Gray.
    void SetDark(bool isDark);
    void SetGray(bool isGray);

    // Editor wiring, also used by code that builds a switch.
    void SetParts(engine::Button* button, engine::Image* background, engine::Image* toggle,
        engine::Transform* turnOnPosition, engine::Transform* turnOffPosition);
    void SetTurnOnLook(engine::GameObject* decor, engine::Text* title,
        std::shared_ptr<engine::Sprite> background, std::shared_ptr<engine::Sprite> toggle);
    void SetTurnOffLook(engine::GameObject* decor, engine::Text* title,
        std::shared_ptr<engine::Sprite> background, std::shared_ptr<engine::Sprite> toggle);
    bool IsShowTitle() const { return mIsShowTitle; }
    void SetIsShowTitle(bool value) { mIsShowTitle = value; }

    void VisitFields(engine::FieldVisitor& v) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void _OnClick();
    engine::Routine _DoToggling(bool isToggle);
    void _SetToggle(bool isToggle);
    void _ShowState(engine::GameObject* decorShown, engine::Text* titleShown, engine::GameObject* decorHidden, engine::Text* titleHidden);

    engine::Handle<engine::Button> mButton;
    engine::Subscription mClickListener;
    engine::Handle<engine::Image> mBackground;
    engine::Handle<engine::Image> mToggle;
    engine::Handle<engine::GameObject> mDecorTurnOn;
    engine::Handle<engine::Text> mTitleTurnOn;
    engine::Handle<engine::GameObject> mDecorTurnOff;
    engine::Handle<engine::Text> mTitleTurnOff;
    bool mIsShowTitle { true };
    float mSlideTime { 0.1f };
    engine::Handle<engine::Transform> mTurnOnPosition;
    std::shared_ptr<engine::Sprite> mTurnOnSpriteBackground;
    std::shared_ptr<engine::Sprite> mTurnOnSpriteToggle;
    engine::Handle<engine::Transform> mTurnOffPosition;
    std::shared_ptr<engine::Sprite> mTurnOffSpriteBackground;
    std::shared_ptr<engine::Sprite> mTurnOffSpriteToggle;
    bool mIsEnableSoundClick { true };
    std::string mSFXClick { "Sounds/sfx_click" };
    EEffectType mEffectType { EEffectType::None };
    bool mIsToggling { false };
    bool mIsToggle { false };
};

} // namespace MyClasses::UI
