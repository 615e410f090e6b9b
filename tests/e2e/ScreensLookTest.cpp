/*
 * Walks the game through its menu, popups, play screens and result screens at three window sizes,
 * saving a PNG of each and checking that chosen rectangles fit the window. Open shows a popup and
 * waits until it is in Update, Shot lets frames pass before it saves, and Close waits for the
 * popup to leave so that it does not show in the next picture. The tests work on shared profile,
 * game mode and clock values, so these are set before the screen that depends on them is opened.
 * Each walk must return to the menu before it can enter another level.
 */
#include "screens/PlayScreenFixture.h"
#include "support/GuiLookup.h"

#include "engine/text/Text.h"
#include "engine/ui/Canvas.h"
#include "framework/MyUtilities.h"
#include "framework/ui/MyGuiPopup0Button.h"
#include "framework/ui/MyGuiPopup1Button.h"
#include "framework/ui/MyGuiPopup2Buttons.h"
#include "game/TextFormat.h"
#include "game/TreasuryBoxView.h"
#include "game/screens/ExtraMoneyPopup.h"
#include "game/screens/InventoryPopup.h"
#include "game/screens/LevelPopup.h"
#include "game/screens/MainMenuScene.h"
#include "game/screens/PausePopup.h"
#include "game/screens/PopupParts.h"
#include "game/screens/ReloadPopup.h"
#include "game/screens/ResultPopup.h"
#include "game/screens/RewardPopup.h"
#include "game/screens/RulePopup.h"
#include "game/screens/SettingPopup.h"

#include <filesystem>
#include <string>

using MyClasses::UI::EBaseState;
using MyClasses::UI::EPopupID;
using MyClasses::UI::ESceneID;
using MyClasses::UI::MyGuiPopup;
using Tandeo::EGameMode;
using Tandeo::ProfileManager;
using GuiLookup::ChildOf;

namespace {

struct Shape {
    int Width;
    int Height;
};

// GoogleTest finds this by argument-dependent lookup, so a failing case prints its parameter as
// 1280x720 instead of raw bytes.
void PrintTo(const Shape& shape, std::ostream* out) { *out << shape.Width << "x" << shape.Height; }

// Every screen and popup of the game as a player meets it, drawn at one window size, each left as a
// screenshot under tests/output/look/<size>/ for a person to look at.
class ScreensLookTest : public PlayScreenFixture, public ::testing::WithParamInterface<Shape> {
protected:
    glm::ivec2 DisplaySize() const override { return { GetParam().Width, GetParam().Height }; }
    // No ads: nothing full-screen comes between the screens.
    void BeforeScene() override
    {
        // Sixty failures are scripted for each kind, so repeated load attempts during a long walk
        // fail too, not just the first.
        for (auto kind : { platform::AdKind::Rewarded, platform::AdKind::Interstitial, platform::AdKind::AppOpen })
            AdsService->ScriptLoads(kind, std::vector<platform::LoadOutcome>(60, platform::LoadOutcome::Fail));
    }

    void Shot(const std::string& name)
    {
        // Every shot moves the game on by 40 frames, which callers must count in: a Step(10)
        // before it means a picture 50 frames after the event.
        Step(40);
        const auto folder = std::filesystem::path(TANDEO_TEST_OUTPUT_DIR) / "look" / (std::to_string(GetParam().Width) + "x" + std::to_string(GetParam().Height));
        std::filesystem::create_directories(folder);
        // A failed save is not fatal, so the walk still goes on to the remaining screens.
        EXPECT_TRUE(Display->SaveScreenshot(folder / (name + ".png"))) << name;
    }

    // The object's rectangle lies within the window: nothing of it is cut off at this shape.
    void ExpectOnScreen(const engine::GameObject* go, const std::string& name) const
    {
        glm::vec3 corners[4];
        go->GetRectTransform()->GetWorldCorners(corners);
        // The object must sit under a canvas. The root canvas is used because a nested one need
        // not span the window.
        const engine::Canvas* canvas = go->GetComponentInParent<engine::Canvas>()->RootCanvas();
        for (const glm::vec3& corner : corners) {
            // The conversion keeps x and y and does no division by w, which is right for a matrix
            // without perspective.
            const glm::vec2 at = glm::vec2(canvas->WorldToScreenMatrix() * glm::vec4(corner, 1.0f));
            // Half a pixel of slack absorbs rounding: at 1280 wide, x may run from -0.5 to 1280.5.
            EXPECT_TRUE(at.x >= -0.5f && at.y >= -0.5f && at.x <= GetParam().Width + 0.5f && at.y <= GetParam().Height + 0.5f)
                << name << " reaches " << at.x << ", " << at.y;
        }
    }

    // Null while there is no scene yet or another kind of scene is current, so it can be polled in
    // a wait.
    Tandeo::MainMenuScene* Menu() const { return dynamic_cast<Tandeo::MainMenuScene*>(Manager()->CurrentScene()); }

    // Shows the popup and returns it ready for its picture, or null if it is not a T. The checks
    // are EXPECT because GoogleTest's ASSERT macros only compile in functions returning void.
    template <typename T> std::shared_ptr<T> Open(EPopupID id)
    {
        auto popup = std::dynamic_pointer_cast<T>(Manager()->ShowPopup(id));
        EXPECT_NE(popup, nullptr);
        if (!popup)
            return popup;
        EXPECT_TRUE(StepUntil([&] { return popup->State() == EBaseState::Update; }));
        Step(30);
        ExpectOnScreen(ChildOf(*popup, "Container"), popup->RootObject()->Name());
        // The close button is optional: a popup without one skips this check.
        if (auto* close = ChildOf(*popup, "Container/ButtonClose"))
            ExpectOnScreen(close, popup->RootObject()->Name() + " close button");
        return popup;
    }

    // Holding a shared pointer keeps the popup alive while its state is polled, even if the
    // manager lets go of it. Either resting state counts as closed.
    void Close(const std::shared_ptr<MyGuiPopup>& popup)
    {
        popup->Hide();
        StepUntil([&] { return popup->State() == EBaseState::Idle || popup->State() == EBaseState::Invisible; });
        Step(20);
    }

    void Play(EGameMode mode)
    {
        // The mode has to be in place before the play screen is entered. A fatal failure inside
        // the entry only leaves that function, so it is passed on here and callers wrap Play in
        // the same way.
        Tandeo::DataManager::Instance().GameMode = mode;
        ASSERT_NO_FATAL_FAILURE(EnterPlayScreen());
    }
};

} // namespace

TEST_P(ScreensLookTest, TheMenuAndItsPopups)
{
    ASSERT_TRUE(StepUntil([this] { return Menu() && Menu()->State() == EBaseState::Update; }));
    // A tablet's taller screen leaves room that the menu grows into.
    const bool isTablet = GetParam().Width * 3 == GetParam().Height * 4;
    // The 4:3 test is cross-multiplied to stay in integers: 1024 * 3 and 768 * 4 are both 3072,
    // while 1280 * 3 is 3840 against 2880.
    EXPECT_FLOAT_EQ(ChildOf(*Menu(), "Mid")->GetTransform()->LocalScale().x, isTablet ? 1.2f : 1.0f);
    for (const char* part : { "Title", "Mid", "Bot" })
        ExpectOnScreen(ChildOf(*Menu(), part), part);
    Shot("main_menu");

    // A full open and close comes first, so the next shot shows whether the menu is restored, and
    // the popup's own picture is of its second opening.
    Close(Open<Tandeo::SettingPopup>(EPopupID::SettingPopup));
    Shot("main_menu_after_settings");
    auto settings = Open<Tandeo::SettingPopup>(EPopupID::SettingPopup);
    Shot("setting_popup");
    Close(settings);

    ProfileManager::Instance().SetMoney(1234);
    auto shop = Open<Tandeo::InventoryPopup>(EPopupID::InventoryPopup);
    Shot("inventory_popup");
    Close(shop);

    auto extra = Open<Tandeo::ExtraMoneyPopup>(EPopupID::ExtraMoneyPopup);
    extra->SetData(nullptr);
    Shot("extra_money_popup");
    Close(extra);

    ProfileManager::Instance().SetClassicLevel(12);
    Tandeo::DataManager::Instance().GameMode = EGameMode::Classic;
    auto level = Open<Tandeo::LevelPopup>(EPopupID::LevelPopup);
    Shot("level_popup");
    Close(level);

    using Tandeo::PopupParts::LoadKey;
    // The dialogs need handlers, but their buttons are not tapped here: Close hides them directly.
    auto noAction = [](const std::any&) { };
    auto reload = Open<Tandeo::ReloadPopup>(EPopupID::ReloadPopup);
    // The texts are set after Open has done its bounds check, so only the screenshot shows how
    // they fit.
    reload->SetData(LoadKey("RELOAD_GAME_POPUP_TITLE"), Tandeo::FormatText(LoadKey("RELOAD_GAME_POPUP_BODY"), { "12" }),
        LoadKey("RELOAD_GAME_POPUP_BUTTON_NEW"), noAction, LoadKey("RELOAD_GAME_POPUP_BUTTON_RESUME"), noAction, nullptr);
    Shot("reload_popup");
    Close(reload);

    auto dialog0 = Open<MyClasses::UI::MyGuiPopup0Button>(EPopupID::Dialog0ButtonPopup);
    dialog0->SetData(LoadKey("CAMPAIGN_MAX_LEVEL_POPUP_TITLE"), LoadKey("CAMPAIGN_MAX_LEVEL_POPUP_BODY"), nullptr);
    Shot("dialog_0_button");
    Close(dialog0);
    auto dialog1 = Open<MyClasses::UI::MyGuiPopup1Button>(EPopupID::Dialog1ButtonPopup);
    dialog1->SetData(LoadKey("EXTRA_TIME_POPUP_TITLE"), Tandeo::FormatText(LoadKey("EXTRA_TIME_POPUP_BODY"), { "30" }),
        LoadKey("EXTRA_MONEY_POPUP_BUTTON_WATCH"), noAction);
    Shot("dialog_1_button");
    Close(dialog1);
    auto dialog2 = Open<MyClasses::UI::MyGuiPopup2Buttons>(EPopupID::Dialog2ButtonsPopup);
    dialog2->SetData(LoadKey("RATE_FOR_US_POPUP_TITLE"), LoadKey("RATE_FOR_US_POPUP_BODY"), LoadKey("MAIN_MENU_SCENE_BUTTON_LATER"), noAction,
        LoadKey("RATE_FOR_US_POPUP_BUTTON_RATE"), noAction);
    Shot("dialog_2_buttons");
    Close(dialog2);

    Manager()->ShowFlyingMessage(LoadKey("MAIN_MENU_SCENE_TOAST_GIFT_NOT_TIME_YET"));
    Step(20);
    Shot("flying_message");
    // Lets the flying message go before the toast is shown, so that the two do not share a
    // picture.
    Step(120);
    Manager()->ShowToastMessage(Tandeo::FormatText(LoadKey("INVENTORY_POPUP_TOAST_SUCCESSFULLY_PURCHASE"), { LoadKey("ITEM_ROCKET_B1_NAME") }));
    Step(10);
    Shot("toast_message");
    Step(240);

    // Moves the clock one second past the moment the gift falls due, then gives the menu a few
    // frames to notice before the tap.
    NowMs = ProfileManager::Instance().FreeGiftTimestamp() + 1000;
    Step(5);
    Tap(ChildOf(*Menu(), "Bot/ButtonFreeGift"));
    std::shared_ptr<Tandeo::RewardPopup> treasure;
    // The tap opens this popup, so there is no pointer from ShowPopup and it is looked up in the
    // manager's list. Its boxes must exist too, since one is tapped next.
    ASSERT_TRUE(StepUntil([&] {
        for (auto& popup : Manager()->ListPopup())
            if (auto typed = std::dynamic_pointer_cast<Tandeo::RewardPopup>(popup); typed && typed->State() == EBaseState::Update)
                treasure = typed;
        return treasure && !treasure->Boxes().empty();
    }));
    Shot("treasure_closed");
    Tap(treasure->Boxes()[2]->ButtonOpen()->GetGameObject());
    Step(60 * 5);
    Shot("treasure_opened");
    // The close button is tapped with one box opened, and the last picture follows 100 frames
    // later, 60 here and 40 in Shot.
    Tap(ChildOf(*treasure, "Container/ButtonClose"));
    Step(60);
    Shot("treasure_revealed");
}

TEST_P(ScreensLookTest, ThePlayScreenInEachModeWithItsPauseAndRules)
{
    struct Case {
        EGameMode Mode;
        const char* Name;
    };
    for (const Case& c : { Case { EGameMode::Classic, "classic" }, Case { EGameMode::Survival, "survival" }, Case { EGameMode::Challenge, "challenge" } }) {
        // Adds the mode's name to failures inside the loop, which would otherwise look the same
        // for all three.
        SCOPED_TRACE(c.Name);
        ASSERT_NO_FATAL_FAILURE(Play(c.Mode));
        Shot(std::string("play_") + c.Name);
        Tap(ChildOf(*Screen, "TopBarRight/Pause/ButtonPause"));
        auto* pause = WaitForPopup<Tandeo::PausePopup>();
        ASSERT_NE(pause, nullptr);
        Shot(std::string("pause_") + c.Name);
        ExpectOnScreen(ChildOf(*pause, "Container"), "pause");
        // Leaves through the pause popup's own quit button. The next mode starts from the menu, so
        // the wait below must succeed first.
        Tap(ChildOf(*pause, "Container/Buttons/ButtonQuit/Button"));
        ASSERT_TRUE(StepUntil([] { return Manager()->CurrentScene()->ID() == ESceneID::MainMenuScene; }));
        Step(30);
    }

    for (auto [id, name] : { std::pair { EPopupID::NormalRulePopup, "rules_normal" }, std::pair { EPopupID::LockRulePopup, "rules_lock" } }) {
        auto rules = Open<Tandeo::RulePopup>(id);
        for (int page = 0; page < rules->PageCount(); ++page) {
            // File names count pages from 1, as in rules_normal_page1. The picture is taken before
            // Next is tapped, and Next is tapped on the last page as well.
            Shot(std::string(name) + "_page" + std::to_string(page + 1));
            ExpectOnScreen(ChildOf(*rules, "Container/ButtonNext"), name);
            Tap(ChildOf(*rules, "Container/ButtonNext"));
        }
        Close(rules);
    }
}

TEST_P(ScreensLookTest, TheResultOfAWonAndALostLevel)
{
    // The saved game must exist before the play screen is entered. This one is won by playing its
    // pair.
    SaveOnePairGame(2, 90);
    ASSERT_NO_FATAL_FAILURE(Play(EGameMode::Classic));
    ASSERT_TRUE(PlayOnePair());
    auto* victory = WaitForPopup<Tandeo::ResultPopup>(900);
    ASSERT_NE(victory, nullptr);
    // Gives the result 360 frames to play out, and Shot adds 40 more.
    Step(60 * 6);
    Shot("result_victory");
    ExpectOnScreen(ChildOf(*victory, "Container"), "result");
    Tap(victory->ButtonMainMenu()->GetGameObject());
    ASSERT_TRUE(StepUntil([] { return Manager()->CurrentScene()->ID() == ESceneID::MainMenuScene; }));

    // No pair is played this time: the level is left alone until its result appears, hence the
    // longer wait of 1200.
    SaveOnePairGame(4, 2);
    ASSERT_NO_FATAL_FAILURE(Play(EGameMode::Classic));
    auto* defeat = WaitForPopup<Tandeo::ResultPopup>(1200);
    ASSERT_NE(defeat, nullptr);
    Step(60 * 6);
    Shot("result_defeat");
}

// Two 16:9 windows and one 4:3. The generator names cases by size, such as 1024x768, in place of a
// bare index.
INSTANTIATE_TEST_SUITE_P(Windows, ScreensLookTest, ::testing::Values(Shape { 1280, 720 }, Shape { 1920, 1080 }, Shape { 1024, 768 }),
    [](const ::testing::TestParamInfo<Shape>& info) { return std::to_string(info.param.Width) + "x" + std::to_string(info.param.Height); });
