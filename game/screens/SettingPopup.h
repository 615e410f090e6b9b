#pragma once
#include "engine/Subscription.h"
#include "engine/ui/Slider.h"
#include "engine/ui/events/PointerEventData.h"
#include "framework/MyLocalizationManager.h"
#include "framework/ui/MyGuiPopup.h"

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace MyClasses::UI {
class MyGuiButton;
class MyGuiDropdown;
class MyGuiToggleButton;
} // namespace MyClasses::UI

namespace Tandeo {

// The player's settings: music and sound volumes, vibration, hints, notifications, the holiday switch
// (which always slides back), a rate button and the language of the texts. It keeps no setting of its
// own: each change goes at once to the service that owns it.
class SettingPopup : public MyClasses::UI::MyGuiPopup {
public:
    using ELanguage = MyClasses::MyLocalizationManager::ELanguage;

    struct LanguageEntry {
        const char* Shown;
        ELanguage Language;
    };
    static constexpr size_t LANGUAGE_COUNT = 18;
    static const std::array<LanguageEntry, LANGUAGE_COUNT> LANGUAGES;
    static constexpr float HOLIDAY_RESET_DELAY = 0.1f;

    using MyGuiPopup::MyGuiPopup;

    // The dropdown entry of a language: English for one the list lacks, ChineseSimplified's for Chinese.
    static int LanguageIndex(ELanguage language);
    // The language of a dropdown entry; English outside the list.
    static ELanguage LanguageAt(int index);
    // The entries as the dropdown shows them, Arabic shaped for display.
    static std::vector<std::string> LanguageOptions();

    // Kept for the opener; nothing here calls it.
    void SetCallback(std::function<void()> onChangeHoliday) { _onChangeHoliday = std::move(onChangeHoliday); }
    std::function<void()> _onChangeHoliday;

    void OnGuiInit() override;
    void OnGuiEnter() override;
    bool OnGuiVisible() override;
    void OnGuiExit() override;
    void OnGuiBackKey() override { Hide(); }

private:
    void _OnChangeBGM(float value);
    void _OnChangeSFX(float value);
    void _OnClickVibration(bool isOn);
    void _OnClickHint(bool isOn);
    void _OnClickNotification(bool isOn);
    void _OnClickHoliday(bool isOn);
    void _OnChangeLanguage(int index);
    void _OnOpenDropdown();
    void _OnCloseDropdown();
    void _OnClickRate();
    void _ShowArrows(bool isOpen);

    engine::Handle<MyClasses::UI::MyGuiButton> _btnClose;
    engine::Handle<engine::Slider> _sldMusic;
    engine::Handle<engine::Slider> _sldSound;
    engine::Handle<MyClasses::UI::MyGuiToggleButton> _tgVibration;
    engine::Handle<MyClasses::UI::MyGuiToggleButton> _tgHint;
    engine::Handle<MyClasses::UI::MyGuiToggleButton> _tgNotification;
    engine::Handle<MyClasses::UI::MyGuiToggleButton> _tgHoliday;
    engine::Handle<MyClasses::UI::MyGuiButton> _btnRate;
    engine::Handle<MyClasses::UI::MyGuiDropdown> _ddLanguage;
    engine::Handle<engine::GameObject> _goArrowUp;
    engine::Handle<engine::GameObject> _goArrowDown;
    bool _isVibrate { false };
    std::vector<engine::Subscription> _listeners;
    std::shared_ptr<bool> _alive { std::make_shared<bool>(true) };
};

} // namespace Tandeo
