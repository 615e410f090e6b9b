/*
 * Runs the same walk once per language: boot to the main menu, open and close the settings, then
 * show a result, with a screenshot and a check of every visible text at each stop. The language is
 * stored in the preferences before the boot, so start-up has to pick it up by itself. The text
 * check relies on what each Text reports about its last drawing, so frames are stepped after each
 * screen appears and before it is measured.
 */
#include "support/EngineTest.h"
#include "support/GuiLookup.h"
#include "support/GameLanguages.h"

#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/SceneManager.h"
#include "engine/render/Display.h"
#include "engine/text/ArabicShaper.h"
#include "engine/text/FontLibrary.h"
#include "engine/text/Text.h"
#include "engine/text/Unicode.h"
#include "engine/ui/Canvas.h"
#include "framework/MyLocalizationManager.h"
#include "framework/MyUtilities.h"
#include "framework/ui/MyGuiButton.h"
#include "framework/ui/MyGuiManager.h"
#include "game/ProfileManager.h"
#include "game/ResultModel.h"
#include "game/screens/MainMenuScene.h"
#include "game/screens/ResultPopup.h"
#include "game/screens/SettingPopup.h"

#include <algorithm>
#include <filesystem>
#include <string>

using GuiLookup::ShownPopup;
using MyClasses::MyLocalizationManager;
using MyClasses::UI::EBaseState;
using MyClasses::UI::EPopupID;
using MyClasses::UI::ESceneID;
using MyClasses::UI::MyGuiManager;
using ELanguage = MyLocalizationManager::ELanguage;

namespace {

// Rects in interface units rarely scale to whole pixels; a text this much larger still fits.
constexpr float FIT_SLACK = 1.0f;

// Walks up the parents and prepends each name: ButtonSetting under Bot under Root gives
// "Root/Bot/ButtonSetting". It tells apart texts whose objects share a name.
std::string PathOf(const engine::GameObject* go)
{
    std::string path = go->Name();
    for (const engine::GameObject* up = go->Parent(); up; up = up->Parent())
        path = up->Name() + "/" + path;
    return path;
}

// Shaped text consists of presentation forms and unshaped text of base letters. Looking for only
// one kind would let the other skip the display-order check.
bool HasArabicLetters(const std::u32string& text)
{
    return std::any_of(text.begin(), text.end(), [](char32_t c) { return engine::Unicode::IsArabicBase(c) || engine::Unicode::IsArabicPresentationForm(c); });
}

// The main menu, the settings and a result in each language the settings offer, through the shipped
// engine scene as a player sees them, with every text drawn whole inside its box.
class LanguagesTest : public EngineTest, public ::testing::WithParamInterface<ELanguage> {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        Display = engine::Display::CreateHeadless(1920, 1080);
        ASSERT_NE(Display, nullptr);
        // Chosen on an earlier run: the game starts in it.
        engine::PlayerPrefs::SetInt(MyLocalizationManager::KEY_LANGUAGE, static_cast<int>(GetParam()));
        Tandeo::ProfileManager::Instance().SetShowNormalRulePopup(0);
        Tandeo::ProfileManager::Instance().SetShowLockRulePopup(0);
    }

    void TearDown() override
    {
        EngineTest::TearDown();
        Display.reset();
        // The region is set through a static call and outlives the fixture, so it is put back for
        // the tests that follow.
        engine::FontLibrary::SetCjkRegion(engine::FontLibrary::CjkRegion::Japanese);
    }

    static MyGuiManager* Manager() { return MyGuiManager::Instance(); }
    static std::string Name() { return std::string(MyLocalizationManager::LanguageName(GetParam())); }

    // A failed ASSERT leaves only this function, so the caller has to wrap the call in
    // ASSERT_NO_FATAL_FAILURE to stop the test as well.
    void Boot()
    {
        engine::SceneManager::LoadSceneAsync("MainEngineScene");
        // The ID is checked along with the state, so that another scene reaching Update first does
        // not end the wait.
        ASSERT_TRUE(StepUntil([] {
            auto* scene = Manager()->CurrentScene();
            return scene && scene->ID() == ESceneID::MainMenuScene && scene->State() == EBaseState::Update;
        }));
        Menu = dynamic_cast<Tandeo::MainMenuScene*>(Manager()->CurrentScene());
        ASSERT_NE(Menu, nullptr);
        Step(30);
    }

    // Every text on screen: no character drawn as a missing-glyph box, no word cut apart, nothing
    // wider or taller than its rect (best fit may shrink it to fit), Arabic shaped into display order.
    void ExpectEveryTextWhole(const std::string& screen)
    {
        // Counts the texts really examined; without it, a screen with no text at all would pass.
        int checked = 0;
        for (engine::Text* text : engine::SceneManager::FindObjectsOfType<engine::Text>()) {
            if (text->GetText().empty() || !text->IsActiveAndEnabled())
                continue;
            const std::string where = screen + " " + PathOf(text->GetGameObject()) + " \"" + text->GetText() + "\"";
            ++checked;
            // These checks do not stop the loop, so one run reports every faulty text on the
            // screen, each with its path and content.
            EXPECT_EQ(text->DrawnMissingGlyphs(), 0) << where;
            EXPECT_FALSE(text->DrawnBreaksInsideWords()) << where;
            const glm::vec2 room = text->GetRectTransform()->GetRect().Size();
            const glm::vec2 extent = text->DrawnExtent();
            // The slack absorbs rounding: in a rect 200 wide, an extent of 201 passes and 201.5
            // fails.
            EXPECT_LE(extent.x, room.x + FIT_SLACK) << where << " is " << extent.x << " wide in " << room.x;
            EXPECT_LE(extent.y, room.y + FIT_SLACK) << where << " is " << extent.y << " tall in " << room.y;
            // Decoded to whole code points first, because the Arabic checks look at characters and
            // not at UTF-8 bytes.
            const std::u32string code = engine::Unicode::Decode(text->GetText());
            if (HasArabicLetters(code)) {
                EXPECT_TRUE(engine::ArabicShaper::IsDisplayOrdered(code)) << where;
            }
        }
        EXPECT_GT(checked, 5) << screen;
    }

    void Screenshot(const std::string& screen)
    {
        // The language is part of the file name, so the runs for different languages do not
        // overwrite each other's pictures.
        const auto folder = std::filesystem::path(TANDEO_TEST_OUTPUT_DIR) / "languages";
        std::filesystem::create_directories(folder);
        EXPECT_TRUE(Display->SaveScreenshot(folder / (screen + "_" + Name() + ".png")));
    }

    std::unique_ptr<engine::Display> Display;
    Tandeo::MainMenuScene* Menu { nullptr };
};

} // namespace

TEST_P(LanguagesTest, MenuSettingsAndResultShowEveryTextWhole)
{
    ASSERT_NO_FATAL_FAILURE(Boot());
    auto* localization = MyLocalizationManager::Instance();
    ASSERT_EQ(localization->Language(), GetParam());
    const std::string title = localization->LoadKey("MAIN_MENU_SCENE_BUTTON_CLASSIC");
    // A lookup that handed back the key itself would also differ from "Classic", so this has to be
    // ruled out before the next check means anything.
    ASSERT_NE(title, "MAIN_MENU_SCENE_BUTTON_CLASSIC");
    if (GetParam() != ELanguage::English) {
        EXPECT_NE(title, "Classic") << "the language's own column is shown";
    }
    Screenshot("main_menu");
    ExpectEveryTextWhole("main menu");

    Tap(MyClasses::MyUtilities::FindObject(Menu->RootObject(), "Bot/ButtonSetting"));
    Tandeo::SettingPopup* settings = nullptr;
    // The predicate also stores the popup it finds, so the wait ends with the pointer set.
    ASSERT_TRUE(StepUntil([&] { return (settings = ShownPopup<Tandeo::SettingPopup>()) != nullptr; }));
    Step(10);
    EXPECT_EQ(localization->Language(), GetParam()) << "opening the settings keeps the language";
    Screenshot("setting_popup");
    ExpectEveryTextWhole("settings");
    PressBack();
    // The settings must be gone before the result opens, or their texts would be measured again as
    // part of it.
    ASSERT_TRUE(StepUntil([] { return ShownPopup<Tandeo::SettingPopup>() == nullptr; }));
    Step(30);

    // The figures agree with each other: 1250 + 485 + 300 = 2035.
    Tandeo::ResultModel result;
    result.IsWin = true;
    result.Action = 1250;
    result.Time = 485;
    result.Item = 300;
    result.Total = 2035;
    result.Money = 40;
    auto* popup = dynamic_cast<Tandeo::ResultPopup*>(Manager()->ShowPopup(EPopupID::ResultPopup, result, nullptr).get());
    ASSERT_NE(popup, nullptr);
    popup->SetData(true, [] {}, nullptr, [] {}, [] {});
    // The count-up ends with the final figures, the widest the lines get.
    Step(60 * 8);
    Screenshot("result_popup");
    ExpectEveryTextWhole("result");
}

// GoogleTest accepts only letters, digits and underscores in a parameter name and requires each to
// be unique, so every language name has to meet that.
INSTANTIATE_TEST_SUITE_P(Languages, LanguagesTest, ::testing::ValuesIn(GAME_LANGUAGES),
    [](const ::testing::TestParamInfo<ELanguage>& info) { return std::string(MyLocalizationManager::LanguageName(info.param)); });
