/*
 * Shows the player's settings and passes each change on as it is made. OnGuiInit looks up the
 * controls, OnGuiEnter subscribes to them and then fills them with the current values, and
 * OnGuiExit drops the subscriptions and reports the language. The handlers write to the sound
 * manager, the profile or the localization manager, and the controls are filled afresh from those
 * at each opening. One table links dropdown positions to languages in both directions, so its
 * order matters wherever an index is handled.
 */
#include "game/screens/SettingPopup.h"

#include "engine/PlayerPrefs.h"
#include "engine/text/ArabicShaper.h"
#include "framework/MyCoroutiner.h"
#include "framework/MySoundManager.h"
#include "framework/MyUtilities.h"
#include "framework/ui/MyGuiButton.h"
#include "framework/ui/MyGuiDropdown.h"
#include "framework/ui/MyGuiManager.h"
#include "framework/ui/MyGuiPopup2Buttons.h"
#include "framework/ui/MyGuiToggleButton.h"
#include "game/DataManager.h"
#include "game/ProfileManager.h"
#include "game/screens/GameSceneParts.h"
#include "platform/StorePage.h"
#include "services/CloudManager.h"

namespace Tandeo {

using GameSceneParts::Find;
using MyClasses::MyLocalizationManager;
using MyClasses::MySoundManager;
using MyClasses::UI::MyGuiManager;

MYGUI_REGISTER_POPUP(SettingPopup, "Tandeo::SettingPopup");

namespace {
constexpr const char* ARABIC_NAME = "العَرَبِيَّة";

std::string Localized(const char* key) { return MyLocalizationManager::Instance()->LoadKey(key); }

// The sound manager keeps its settings in the store without writing the file.
void StoreSoundSettings() { engine::PlayerPrefs::SaveAtEndOfFrame(); }
} // namespace

// A position here is the dropdown index, read by LanguageOptions, LanguageIndex and LanguageAt
// alike: English is 2, ChineseTraditional 17. LANGUAGE_COUNT has to match the number of rows, as a
// missing row would leave a null name for LanguageOptions to turn into a string.
const std::array<SettingPopup::LanguageEntry, SettingPopup::LANGUAGE_COUNT> SettingPopup::LANGUAGES = { {
    { "Bahasa", ELanguage::Indonesian },
    { "Deutsch", ELanguage::German },
    { "English", ELanguage::English },
    { "Español", ELanguage::Spanish },
    { "Français", ELanguage::French },
    { "Italiano", ELanguage::Italian },
    { "Português", ELanguage::Portuguese },
    // The first letter is the Latin P.
    { "Pусский", ELanguage::Russian },
    { "Tiếng Việt", ELanguage::Vietnamese },
    { "Türkçe", ELanguage::Turkish },
    { "Українська", ELanguage::Ukrainian },
    { ARABIC_NAME, ELanguage::Arabic },
    { "हिन्दी", ELanguage::Hindi },
    { "ไทย", ELanguage::Thai },
    { "한국어", ELanguage::Korean },
    { "日本語", ELanguage::Japanese },
    { "简体中文", ELanguage::ChineseSimplified },
    { "繁體中文", ELanguage::ChineseTraditional },
} };

int SettingPopup::LanguageIndex(ELanguage language)
{
    // Plain Chinese has no row of its own, so it is swapped before the search and comes out as 16;
    // without this it would end up as English.
    if (language == ELanguage::Chinese)
        language = ELanguage::ChineseSimplified;
    for (size_t i = 0; i < LANGUAGES.size(); ++i)
        if (LANGUAGES[i].Language == language)
            return static_cast<int>(i);
    // Ends after one more call because English is in the table; without that row it would recurse
    // without end.
    return LanguageIndex(ELanguage::English);
}

SettingPopup::ELanguage SettingPopup::LanguageAt(int index)
{
    // Tested before the cast to size_t, which would turn -1 into a huge index.
    if (index < 0 || index >= static_cast<int>(LANGUAGES.size()))
        return ELanguage::English;
    return LANGUAGES[static_cast<size_t>(index)].Language;
}

std::vector<std::string> SettingPopup::LanguageOptions()
{
    std::vector<std::string> options;
    // One option per row, in table order, so that the index the dropdown reports fits LanguageAt.
    // The Arabic name is written with vowel marks, which the shaping leaves out.
    for (const auto& entry : LANGUAGES)
        options.push_back(entry.Language == ELanguage::Arabic ? engine::ArabicShaper::Shape(entry.Shown, { .KeepDiacritics = false }) : entry.Shown);
    return options;
}

// The paths must match the objects in the popup's template. Later uses test the handle first, so
// an empty one only leaves its own control out.
void SettingPopup::OnGuiInit()
{
    MyGuiPopup::OnGuiInit();
    auto* root = mRootObject.Get();
    _btnClose = Find<MyClasses::UI::MyGuiButton>(root, "Container/ButtonClose");
    _sldMusic = Find<engine::Slider>(root, "Container/Lines/BGM/Slider");
    _sldSound = Find<engine::Slider>(root, "Container/Lines/SFX/Slider");
    _tgVibration = Find<MyClasses::UI::MyGuiToggleButton>(root, "Container/Lines/Vibration/ToggleButton");
    _tgHint = Find<MyClasses::UI::MyGuiToggleButton>(root, "Container/Lines/Hint/ToggleButton");
    _tgNotification = Find<MyClasses::UI::MyGuiToggleButton>(root, "Container/Lines/Notification/ToggleButton");
    _tgHoliday = Find<MyClasses::UI::MyGuiToggleButton>(root, "Container/Lines/Holiday/ToggleButton");
    _btnRate = Find<MyClasses::UI::MyGuiButton>(root, "Container/Lines/Rate/Button");
    _ddLanguage = Find<MyClasses::UI::MyGuiDropdown>(root, "Container/Lines/Language/Dropdown");
    _goArrowUp = MyClasses::MyUtilities::FindObject(root, "Container/Lines/Language/Dropdown/ArrowUp");
    _goArrowDown = MyClasses::MyUtilities::FindObject(root, "Container/Lines/Language/Dropdown/ArrowDown");
}

void SettingPopup::OnGuiEnter()
{
    MyGuiPopup::OnGuiEnter();
    // Entering twice without an exit in between would otherwise leave two listeners on a control
    // and handle each change twice.
    _listeners.clear();
    if (_btnClose)
        _listeners.push_back(_btnClose->OnEventPointerClick().AddListener([this](const engine::PointerEventData&) { Hide(); }));
    if (_btnRate)
        _listeners.push_back(_btnRate->OnEventPointerClick().AddListener([this](const engine::PointerEventData&) { _OnClickRate(); }));
    if (_sldMusic)
        _listeners.push_back(_sldMusic->OnValueChanged.AddListener([this](float value) { _OnChangeBGM(value); }));
    if (_sldSound)
        _listeners.push_back(_sldSound->OnValueChanged.AddListener([this](float value) { _OnChangeSFX(value); }));
    // The four switches differ only in their handler, so the member function is passed in and
    // called on this popup.
    auto listen = [this](const engine::Handle<MyClasses::UI::MyGuiToggleButton>& toggle, void (SettingPopup::*handler)(bool)) {
        if (toggle)
            _listeners.push_back(toggle->OnValueChange.AddListener([this, handler](bool isOn) { (this->*handler)(isOn); }));
    };
    listen(_tgVibration, &SettingPopup::_OnClickVibration);
    listen(_tgHint, &SettingPopup::_OnClickHint);
    listen(_tgNotification, &SettingPopup::_OnClickNotification);
    listen(_tgHoliday, &SettingPopup::_OnClickHoliday);
    if (_ddLanguage) {
        _listeners.push_back(_ddLanguage->OnValueChanged.AddListener([this](int index) { _OnChangeLanguage(index); }));
        _listeners.push_back(_ddLanguage->OnOpen().AddListener([this] { _OnOpenDropdown(); }));
        _listeners.push_back(_ddLanguage->OnClose().AddListener([this] { _OnCloseDropdown(); }));
    }
    // Stays false until OnGuiVisible, so a vibration switch that changes while the popup is still
    // opening is stored but does not shake the device.
    _isVibrate = false;
    auto* sound = MySoundManager::Instance();
    // The listeners are already attached, so values go in without notification from here on:
    // otherwise the handlers would store and log changes the player did not make.
    if (_sldMusic)
        _sldMusic->SetValueWithoutNotify(sound->VolumeBGM());
    if (_sldSound)
        _sldSound->SetValueWithoutNotify(sound->VolumeSFX());
    auto& profile = ProfileManager::Instance();
    if (_tgVibration)
        _tgVibration->SetToggle(sound->IsEnableVibrate(), false);
    if (_tgHint)
        _tgHint->SetToggle(profile.IsHint(), false);
    if (_tgNotification)
        _tgNotification->SetToggle(profile.IsNotification(), false);
    if (_tgHoliday)
        _tgHoliday->SetToggle(profile.IsHoliday(), false);
    if (_ddLanguage) {
        // The popup can be entered again, and adding to the old options would list the languages
        // twice.
        _ddLanguage->ClearOptions();
        _ddLanguage->AddOptions(LanguageOptions());
        // Showing the current language is not choosing one: nothing is stored by opening the popup.
        _ddLanguage->SetValueWithoutNotify(LanguageIndex(MyLocalizationManager::Instance()->Language()));
    }
    _ShowArrows(false);
}

bool SettingPopup::OnGuiVisible()
{
    const bool isVisible = MyGuiPopup::OnGuiVisible();
    if (isVisible)
        _isVibrate = true;
    return isVisible;
}

void SettingPopup::OnGuiExit()
{
    MyGuiPopup::OnGuiExit();
    _listeners.clear();
    // Sent on closing and not in _OnChangeLanguage, so a player who tries several languages
    // reports only the last. It is sent even when nothing was changed.
    CloudManager::SetLanguage(MyLocalizationManager::Instance()->Language());
}

// A drag can report many values. Each one sets the volume at once, while the write to the store is
// put off to the end of the frame.
void SettingPopup::_OnChangeBGM(float value)
{
    MySoundManager::Instance()->SetVolumeBGM(value);
    StoreSoundSettings();
}

void SettingPopup::_OnChangeSFX(float value)
{
    MySoundManager::Instance()->SetVolumeSFX(value);
    StoreSoundSettings();
}

void SettingPopup::_OnClickVibration(bool isOn)
{
    CloudManager::LogClickVibration(isOn);
    auto* sound = MySoundManager::Instance();
    sound->SetIsEnableVibrate(isOn);
    StoreSoundSettings();
    // Lets the player feel what was just switched on. The setting is already on by now, and
    // switching it off gives no shake.
    if (isOn && _isVibrate)
        sound->Vibrate();
}

void SettingPopup::_OnClickHint(bool isOn)
{
    CloudManager::LogClickHint(isOn);
    ProfileManager::Instance().SetIsHint(isOn);
}

void SettingPopup::_OnClickNotification(bool isOn)
{
    CloudManager::LogClickNotification(isOn);
    ProfileManager::Instance().SetIsNotification(isOn);
}

// Only switching on starts the delayed reset. The reset sets the switch to off, and should that be
// reported here it ends at the first test instead of starting another round.
void SettingPopup::_OnClickHoliday(bool isOn)
{
    if (!isOn)
        return;
    // The popup may be gone when this runs, so a weak pointer to _alive travels with this. The
    // message uses no member and appears either way; the expiry test has to come before
    // _tgHoliday, which is read through this.
    MyClasses::MyCoroutiner::ExcuteAfterDelayTime(HOLIDAY_RESET_DELAY, [this, alive = std::weak_ptr<bool>(_alive)] {
        MyGuiManager::Instance()->ShowFlyingMessage(Localized("SETTING_POPUP_TOAST_NO_PUBLIC_HOLIDAY"));
        if (alive.expired() || !_tgHoliday)
            return;
        // A switch on a popup that has closed meanwhile would stop mid-slide: it snaps back instead.
        const bool isShown = State() == MyClasses::UI::EBaseState::Visible || State() == MyClasses::UI::EBaseState::Update;
        _tgHoliday->SetToggle(false, isShown && _tgHoliday->GetGameObject()->ActiveInHierarchy());
    });
}

void SettingPopup::_OnChangeLanguage(int index)
{
    auto* localization = MyLocalizationManager::Instance();
    const ELanguage language = LanguageAt(index);
    localization->SetLanguage(language);
    // The new language is set and loaded before Refresh, so that the refreshed texts come from it.
    localization->LoadLanguage(language, false);
    localization->Refresh();
}

void SettingPopup::_OnOpenDropdown()
{
    MySoundManager::Instance()->PlaySFX(DataManager::SFX_CLICK, 0, 1.0f);
    _ShowArrows(true);
}

void SettingPopup::_OnCloseDropdown()
{
    MySoundManager::Instance()->PlaySFX(DataManager::SFX_CLICK, 0, 1.0f);
    _ShowArrows(false);
}

// One arrow is active at a time: up while the list is open, down while it is closed. OnGuiEnter
// calls this as well, so an opening does not inherit the arrows of the last one.
void SettingPopup::_ShowArrows(bool isOpen)
{
    if (_goArrowUp)
        _goArrowUp->SetActive(isOpen);
    if (_goArrowDown)
        _goArrowDown->SetActive(!isOpen);
}

void SettingPopup::_OnClickRate()
{
    CloudManager::LogClickRate();
    // The cast gives null both when no popup came back and when it is of another type; the click
    // has then been logged, but there is no dialog to fill.
    auto dialog = std::dynamic_pointer_cast<MyClasses::UI::MyGuiPopup2Buttons>(
        MyGuiManager::Instance()->ShowPopup(MyClasses::UI::EPopupID::Dialog2ButtonsPopup));
    if (!dialog)
        return;
    dialog->SetData(Localized("RATE_FOR_US_POPUP_TITLE"), Localized("RATE_FOR_US_POPUP_BODY"), Localized("RATE_FOR_US_POPUP_LATER"), nullptr,
        Localized("RATE_FOR_US_POPUP_RATE"), [](const std::any&) {
            // Captures nothing, so it does not depend on this popup still being there when the
            // dialog is answered.
            CloudManager::LogClickRateAccept();
            platform::StorePage::Current().Open(DataManager::GetStoreUrl());
        });
}

} // namespace Tandeo
