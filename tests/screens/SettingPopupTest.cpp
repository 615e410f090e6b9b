/*
 * Checks the settings popup against the places its controls write to: the stored preferences, the
 * profile, the sound manager and the localization manager. The first test works on the static
 * language table without a scene. The others open the popup through SettingTest, which keeps it in
 * Settings, then operate its controls and read the owners back. The steps after a tap give the
 * popup and its handlers time to react before a check.
 */
#include "screens/MenuPopupFixture.h"

#include "engine/PlayerPrefs.h"
#include "engine/Vibration.h"
#include "engine/text/ArabicShaper.h"
#include "engine/ui/Slider.h"
#include "framework/MySoundManager.h"
#include "framework/ui/MyGuiDropdown.h"
#include "framework/ui/MyGuiPopup2Buttons.h"
#include "framework/ui/MyGuiToggleButton.h"
#include "game/DataManager.h"
#include "game/ProfileManager.h"
#include "game/screens/SettingPopup.h"

#include <set>

using MyClasses::MyLocalizationManager;
using MyClasses::UI::EPopupID;
using MyClasses::UI::MyGuiToggleButton;
using Tandeo::ProfileManager;
using Tandeo::SettingPopup;
using ELanguage = MyLocalizationManager::ELanguage;

TEST(SettingLanguages, EighteenEntriesEachSettingItsOwnLanguage)
{
    ASSERT_EQ(SettingPopup::LANGUAGES.size(), 18u);
    std::set<int> languages;
    for (size_t i = 0; i < SettingPopup::LANGUAGES.size(); ++i) {
        const ELanguage language = SettingPopup::LANGUAGES[i].Language;
        languages.insert(static_cast<int>(language));
        EXPECT_EQ(SettingPopup::LanguageAt(static_cast<int>(i)), language);
        // The lookup by language has to undo the lookup by index. Were a language listed twice,
        // one of its two positions would get the other's index back and fail here.
        EXPECT_EQ(SettingPopup::LanguageIndex(language), static_cast<int>(i));
    }
    EXPECT_EQ(languages.size(), 18u) << "no language twice";
    // Valid indexes run from 0 to 17. One below and one above both fall back to English.
    EXPECT_EQ(SettingPopup::LanguageAt(-1), ELanguage::English);
    EXPECT_EQ(SettingPopup::LanguageAt(18), ELanguage::English);
    EXPECT_EQ(SettingPopup::LanguageIndex(ELanguage::Chinese), 16);
    // Polish has no entry of its own, so it gets index 2, the position of English, just as Unknown
    // does.
    EXPECT_EQ(SettingPopup::LanguageIndex(ELanguage::Polish), 2);
    EXPECT_EQ(SettingPopup::LanguageIndex(ELanguage::Unknown), 2);
    // One byte is compared. The Cyrillic letter that looks like P takes two bytes in UTF-8, so it
    // would fail this check although it looks the same on screen.
    EXPECT_EQ(std::string(SettingPopup::LANGUAGES[7].Shown).substr(0, 1), "P") << "the Russian entry begins with the Latin P";
    const auto options = SettingPopup::LanguageOptions();
    // The Arabic option is expected in shaped form with its diacritics dropped, so it is compared
    // with the shaper's output and not with the typed word.
    EXPECT_EQ(options[11], engine::ArabicShaper::Shape("العَرَبِيَّة", { .KeepDiacritics = false }));
    EXPECT_EQ(options[2], "English");
}

namespace {
class SettingTest : public MenuPopupTest {
protected:
    void SetUp() override
    {
        MenuPopupTest::SetUp();
        ASSERT_NO_FATAL_FAILURE(Boot());
        // Cleared after Boot, so the vibration counts in the tests start from 0 whatever happened
        // during start-up.
        engine::Vibration::ResetCount();
    }

    // Returns once the popup has reached Update. Its assertions leave only this function, so
    // callers wrap it in ASSERT_NO_FATAL_FAILURE; otherwise a test could go on with a null
    // Settings.
    void OpenSettings(std::function<void()> onClose = nullptr)
    {
        // The cast gives null when no popup comes back or when it is of another type, and the next
        // line stops on either.
        Settings = std::dynamic_pointer_cast<SettingPopup>(Manager()->ShowPopup(EPopupID::SettingPopup, {}, std::move(onClose)));
        ASSERT_TRUE(Settings);
        ASSERT_TRUE(StepUntil([this] { return Settings->State() == MyClasses::UI::EBaseState::Update; }));
    }

    MyGuiToggleButton* Toggle(const char* line) const
    {
        return Child(*Settings, std::string("Container/Lines/") + line + "/ToggleButton")->GetComponent<MyGuiToggleButton>();
    }

    MyClasses::UI::MyGuiDropdown* Dropdown() const
    {
        return Child(*Settings, "Container/Lines/Language/Dropdown")->GetComponent<MyClasses::UI::MyGuiDropdown>();
    }

    // A missing key comes back as -100, so a language that was not stored shows up in the failure
    // message as that number.
    static int StoredLanguage() { return engine::PlayerPrefs::GetInt(MyLocalizationManager::KEY_LANGUAGE, -100); }

    // Kept after Hide, so a test can still look at a closed popup. The next OpenSettings replaces
    // it.
    std::shared_ptr<SettingPopup> Settings;
};
} // namespace

TEST_F(SettingTest, OpeningShowsTheCurrentLanguageAndStoresNoChange)
{
    struct Case {
        ELanguage Current;
        const char* Shown;
    };
    const Case cases[] = { { ELanguage::Chinese, "简体中文" }, { ELanguage::Polish, "English" }, { ELanguage::Indonesian, "Bahasa" },
        { ELanguage::German, "Deutsch" } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Shown);
        MyLocalizationManager::Instance()->SetLanguage(c.Current);
        ASSERT_NO_FATAL_FAILURE(OpenSettings());
        EXPECT_EQ(TextAt(*Settings, "Container/Lines/Language/Dropdown/Label"), c.Shown);
        EXPECT_EQ(Dropdown()->Options().size(), 18u);
        // For Polish the label reads English, yet the stored value and the live language must stay
        // Polish. Filling in the dropdown at opening must not count as a choice by the player.
        EXPECT_EQ(StoredLanguage(), static_cast<int>(c.Current));
        EXPECT_EQ(MyLocalizationManager::Instance()->Language(), c.Current);
        EXPECT_TRUE(Child(*Settings, "Container/Lines/Language/Dropdown/ArrowDown")->ActiveSelf());
        EXPECT_FALSE(Child(*Settings, "Container/Lines/Language/Dropdown/ArrowUp")->ActiveSelf());
        Settings->Hide();
        // Gives the popup time to finish closing before the next pass opens it again.
        Step(40);
    }
}

TEST_F(SettingTest, ChoosingALanguageInTheListStoresItAtOnce)
{
    MyLocalizationManager::Instance()->SetLanguage(ELanguage::English);
    ASSERT_NO_FATAL_FAILURE(OpenSettings());
    Tap(Dropdown()->GetGameObject());
    Step(15);
    EXPECT_TRUE(Child(*Settings, "Container/Lines/Language/Dropdown/ArrowUp")->ActiveSelf());
    Screenshot("setting_popup_languages");
    // Searched for only after the list has been opened. The object's name joins a number and the
    // label, so a changed label also makes this lookup fail.
    auto* german = MyClasses::MyUtilities::FindObjectInAllLayers(Dropdown()->GetGameObject(), "Item 1: Deutsch");
    ASSERT_NE(german, nullptr);
    Tap(german);
    Step(30);
    EXPECT_EQ(StoredLanguage(), static_cast<int>(ELanguage::German));
    EXPECT_EQ(MyLocalizationManager::Instance()->Language(), ELanguage::German);
    EXPECT_TRUE(Child(*Settings, "Container/Lines/Language/Dropdown/ArrowDown")->ActiveSelf()) << "the list has closed";
}

TEST_F(SettingTest, SwitchesShowAndStoreTheirOwnersSettingsWithoutVibratingAtOpening)
{
    auto& profile = ProfileManager::Instance();
    // The two settings get opposite values before the popup opens, so switches that showed one
    // fixed default would fail on one of them.
    profile.SetIsHint(true);
    profile.SetIsNotification(false);
    ASSERT_NO_FATAL_FAILURE(OpenSettings());
    EXPECT_TRUE(Toggle("Vibration")->IsToggle());
    EXPECT_TRUE(Toggle("Hint")->IsToggle());
    EXPECT_FALSE(Toggle("Notification")->IsToggle());
    EXPECT_FALSE(Toggle("Holiday")->IsToggle());
    // No switch has been tapped yet: putting the switches in their stored position at opening
    // already sends one "on" event each for vibration and hint.
    EXPECT_EQ(CountEvent("click_vibration_on"), 1u);
    EXPECT_EQ(CountEvent("click_hint_on"), 1u);
    EXPECT_EQ(engine::Vibration::CallCount(), 0);

    Tap(Toggle("Hint")->GetGameObject());
    Step(15);
    EXPECT_FALSE(profile.IsHint());
    Tap(Toggle("Notification")->GetGameObject());
    Step(15);
    EXPECT_TRUE(profile.IsNotification());
    Tap(Toggle("Vibration")->GetGameObject());
    Step(15);
    EXPECT_FALSE(MyClasses::MySoundManager::Instance()->IsEnableVibrate());
    EXPECT_EQ(engine::Vibration::CallCount(), 0) << "switching vibration off does not vibrate";
    // Second tap, back to on. The vibration count goes from 0 at opening to 0 after switching off
    // and 1 after switching on.
    Tap(Toggle("Vibration")->GetGameObject());
    Step(15);
    EXPECT_EQ(engine::Vibration::CallCount(), 1);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(MyClasses::MySoundManager::KEY_VIBRATE, -1), 1);
}

TEST_F(SettingTest, TheSlidersSetTheVolumesAndTheSettingsReachTheFile)
{
    ASSERT_NO_FATAL_FAILURE(OpenSettings());
    auto* music = Child(*Settings, "Container/Lines/BGM/Slider")->GetComponent<engine::Slider>();
    auto* sound = Child(*Settings, "Container/Lines/SFX/Slider")->GetComponent<engine::Slider>();
    EXPECT_FLOAT_EQ(music->Value(), 1);
    // Two different values, so sliders wired to each other's volume would be noticed.
    music->SetValue(0.25f);
    sound->SetValue(0.5f);
    Step();
    EXPECT_FLOAT_EQ(MyClasses::MySoundManager::Instance()->VolumeBGM(), 0.25f);
    EXPECT_FLOAT_EQ(MyClasses::MySoundManager::Instance()->VolumeSFX(), 0.5f);
    // What the file holds, as the next run reads it.
    engine::PlayerPrefs::Close();
    // Reopening the same file after the close makes the reads below depend on what was written,
    // not on values still held in memory.
    engine::PlayerPrefs::Open(engine::PlayerPrefs::File());
    EXPECT_FLOAT_EQ(engine::PlayerPrefs::GetFloat(MyClasses::MySoundManager::KEY_BGM_VOLUME), 0.25f);
    EXPECT_FLOAT_EQ(engine::PlayerPrefs::GetFloat(MyClasses::MySoundManager::KEY_SFX_VOLUME), 0.5f);
}

TEST_F(SettingTest, TheHolidaySwitchSlidesBackAndSnapsBackOnAClosedPopup)
{
    ASSERT_NO_FATAL_FAILURE(OpenSettings());
    Tap(Toggle("Holiday")->GetGameObject());
    // Long enough for the switch to go on and slide back by itself, so the check sees it off
    // again.
    Step(20);
    EXPECT_FALSE(Toggle("Holiday")->IsToggle());
    const auto flying = FlyingTexts();
    EXPECT_NE(std::find(flying.begin(), flying.end(), "No holiday today"), flying.end());

    Tap(Toggle("Holiday")->GetGameObject());
    // Stops as soon as the switch is on, so its return is still pending when the popup is hidden.
    ASSERT_TRUE(StepUntil([this] { return Toggle("Holiday")->IsToggle(); }));
    // Gone at once, within the tenth of a second before the switch goes back.
    Settings->Hide();
    // Turns the root off directly, so the pending return has to work on an inactive object too.
    Settings->RootObject()->SetActive(false);
    Step(60);
    EXPECT_FALSE(Toggle("Holiday")->IsToggle()) << "the switch of a closed popup is off all the same";
    ASSERT_NO_FATAL_FAILURE(OpenSettings());
    EXPECT_FALSE(Toggle("Holiday")->IsToggle());
}

TEST_F(SettingTest, TheRateDialogOpensTheStorePageEveryTimeItIsAccepted)
{
    // A known value, so the last line can show that accepting the dialog leaves it as it was.
    ProfileManager::Instance().SetOfferRating(3);
    ASSERT_NO_FATAL_FAILURE(OpenSettings());
    for (int time = 1; time <= 2; ++time) {
        Tap(Child(*Settings, "Container/Lines/Rate/Button"));
        std::shared_ptr<MyClasses::UI::MyGuiPopup2Buttons> dialog;
        // Looks for the dialog in the manager's list, skipping null entries, and takes it only in
        // the Update state, when it can be tapped. The pointer starts null on each pass, so the
        // second round has to find an open dialog again.
        ASSERT_TRUE(StepUntil([&] {
            for (auto& popup : Manager()->ListPopup())
                if (popup && popup->ID() == EPopupID::Dialog2ButtonsPopup && popup->State() == MyClasses::UI::EBaseState::Update)
                    dialog = std::dynamic_pointer_cast<MyClasses::UI::MyGuiPopup2Buttons>(popup);
            return dialog != nullptr;
        }));
        Tap(dialog->ButtonRight()->GetGameObject());
        Step(40);
        // The record of store requests grows by one for each accepted dialog: 1 after the first, 2
        // after the second.
        EXPECT_EQ(Store->Asked().size(), static_cast<size_t>(time));
        EXPECT_EQ(CountEvent("click_rate_accept"), static_cast<size_t>(time));
    }
    EXPECT_EQ(Store->Asked().back(), Tandeo::DataManager::GetStoreUrl());
    EXPECT_EQ(ProfileManager::Instance().OfferRating(), 3);
}

TEST_F(SettingTest, TheCloseButtonAndTheBackKeyEachCloseItOnce)
{
    int closed = 0;
    ASSERT_NO_FATAL_FAILURE(OpenSettings([&closed] { ++closed; }));
    Tap(Child(*Settings, "Container/ButtonClose"));
    Step(40);
    EXPECT_EQ(closed, 1);
    // A new callback is passed for the second opening. If the first one ran again as well, the
    // count would end at 3.
    ASSERT_NO_FATAL_FAILURE(OpenSettings([&closed] { ++closed; }));
    PressBack();
    Step(40);
    EXPECT_EQ(closed, 2);
}
