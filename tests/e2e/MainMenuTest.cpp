/*
 * Drives the booted game from its main menu by taps and back presses, then checks the scenes,
 * popups and stored profile that result. SetUp makes a headless display and fixes the clock and
 * start levels; Boot then loads the engine scene and keeps the menu in Menu, so the helpers that
 * look up menu objects work only after it. Tests that need a saved game or a higher level write
 * them to the profile before Boot. Between an input and its check, frames must be run with Step or
 * StepUntil. The whole suite runs once for each window shape listed at the end.
 */
#include "support/EngineTest.h"
#include "support/GuiLookup.h"

#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/render/Display.h"
#include "engine/ui/Canvas.h"
#include "engine/text/Text.h"
#include "framework/MyUtilities.h"
#include "framework/ui/MyGuiManager.h"
#include "game/BoardView.h"
#include "game/DataManager.h"
#include "game/ProfileManager.h"
#include "game/screens/GameScene.h"
#include "game/screens/LevelPopup.h"
#include "game/TreasuryBoxView.h"
#include "game/screens/MainMenuScene.h"
#include "game/screens/PausePopup.h"
#include "game/screens/ReloadPopup.h"
#include "game/screens/RewardPopup.h"
#include "game/screens/SettingPopup.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <string>

using namespace MyClasses::UI;
using GuiLookup::ChildOf;
using GuiLookup::ShownPopup;
using Tandeo::EGameMode;
using Tandeo::EItemId;
using Tandeo::ProfileManager;

namespace {

struct Window {
    int Width;
    int Height;
    const char* Name;
};

// GoogleTest finds this by argument-dependent lookup and uses it to print the parameter in its
// messages, so it must stay in the namespace of Window.
void PrintTo(const Window& window, std::ostream* out) { *out << window.Width << "x" << window.Height; }

// The shipped engine scene booted headless as the shell boots it, in a phone's and a tablet's shape.
class MainMenuTest : public EngineTest, public ::testing::WithParamInterface<Window> {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        // The lambda reads the member at each call, so a test moves the game's clock just by
        // changing NowMs. Otherwise the clock stands still, however many frames run.
        engine::Clock::SetSource([this] { return NowMs; });
        Display = engine::Display::CreateHeadless(GetParam().Width, GetParam().Height);
        // A fatal failure in SetUp keeps the test body from running, so no test meets a null
        // display.
        ASSERT_NE(Display, nullptr);
        // These are statics that outlive a test, and winning a level raises the classic one, so
        // each test sets them back.
        Tandeo::GameScene::ClassicStartLevel = 1;
        Tandeo::GameScene::SurvivalStartLevel = 1;
        // The rules have been read: a level starts without waiting for their popup.
        ProfileManager::Instance().SetShowNormalRulePopup(0);
        ProfileManager::Instance().SetShowLockRulePopup(0);
    }

    void TearDown() override
    {
        // The display goes last, so that it still exists while the base class tears down what was
        // drawn on it.
        EngineTest::TearDown();
        Display.reset();
    }

    static MyGuiManager* Manager() { return MyGuiManager::Instance(); }

    // Being the current scene is not enough: the state must be Update as well, so a wait on this
    // does not end while the scene is still in another state.
    bool IsCurrent(ESceneID id)
    {
        auto* scene = Manager()->CurrentScene();
        return scene && scene->ID() == id && scene->State() == EBaseState::Update;
    }

    // A failed ASSERT returns only from Boot itself. Callers wrap it in ASSERT_NO_FATAL_FAILURE,
    // or the test would go on with Menu null.
    void Boot()
    {
        engine::SceneManager::LoadSceneAsync("MainEngineScene");
        ASSERT_TRUE(StepUntil([this] { return IsCurrent(ESceneID::MainMenuScene); }));
        Menu = dynamic_cast<Tandeo::MainMenuScene*>(Manager()->CurrentScene());
        ASSERT_NE(Menu, nullptr);
    }

    engine::GameObject* Child(const std::string& path) { return MyClasses::MyUtilities::FindObject(Menu->RootObject(), path); }
    // "ButtonClassic" gives the path "Mid/ButtonClassic/Background/ButtonPosition/Button" under
    // the menu's root.
    engine::GameObject* ModeButton(const char* mode) { return Child(std::string("Mid/") + mode + "/Background/ButtonPosition/Button"); }

    // The window's name ends the file name, so the shapes don't overwrite each other: "main_menu"
    // becomes "main_menu_16x9.png". Only the saving is checked; the picture is compared with
    // nothing.
    void Screenshot(const std::string& name)
    {
        const auto folder = std::filesystem::path(TANDEO_TEST_OUTPUT_DIR);
        std::filesystem::create_directories(folder);
        EXPECT_TRUE(Display->SaveScreenshot(folder / (name + "_" + GetParam().Name + ".png")));
    }

    // Runs frames until a popup of the type takes input; null when none did. Held, so that a copy that
    // closes and is dropped can still be asked about.
    template <typename T> std::shared_ptr<T> UntilShown(int limit = 600)
    {
        std::shared_ptr<T> popup;
        // The result of StepUntil is not needed: the predicate fills popup, which stays null when
        // the limit runs out. If several popups match, the last in the list is taken.
        StepUntil([&] {
            for (auto& shown : Manager()->ListPopup())
                if (auto typed = std::dynamic_pointer_cast<T>(shown); typed && typed->State() == EBaseState::Update)
                    popup = typed;
            return popup != nullptr;
        }, limit);
        return popup;
    }

    std::unique_ptr<engine::Display> Display;
    // Not owned. Tests also compare it with the current scene, to see that the same menu object
    // comes back.
    Tandeo::MainMenuScene* Menu { nullptr };
    int64_t NowMs { 1'700'000'000'000 };
};

// Coins and every item the profile holds, to see what a gift paid.
struct Wealth {
    // The order here is the order of Items: the gift test turns an item's position into an index.
    // An item that a gift can pay must therefore be listed.
    static constexpr std::array<EItemId, 7> ITEMS { EItemId::RocketB1License, EItemId::RocketB1, EItemId::RocketG2License, EItemId::RocketG2,
        EItemId::HourglassLicense, EItemId::Hourglass, EItemId::Stopwatch };

    // Copies the numbers out of the profile, so a snapshot taken earlier does not change when
    // something is paid later.
    static Wealth Now()
    {
        Wealth wealth;
        wealth.Money = ProfileManager::Instance().Money();
        for (size_t i = 0; i < ITEMS.size(); ++i)
            wealth.Items[i] = ProfileManager::Instance().GetItem(ITEMS[i]);
        return wealth;
    }

    bool operator==(const Wealth&) const = default;

    int Money { 0 };
    std::array<int, ITEMS.size()> Items {};
};

// Shows both sides when a comparison of two Wealth values fails; the item counts come in the order
// of ITEMS.
void PrintTo(const Wealth& wealth, std::ostream* out)
{
    *out << "coins " << wealth.Money << ", items";
    for (int item : wealth.Items)
        *out << " " << item;
}

} // namespace

TEST_P(MainMenuTest, EachModeButtonOpensThePlayScreenAndTheBackKeyReturns)
{
    ASSERT_NO_FATAL_FAILURE(Boot());
    Step(30);
    Screenshot("main_menu");
    auto* progress = Child("Mid/ButtonClassic/Background/Progress")->GetComponent<engine::Text>();
    EXPECT_EQ(progress->GetText(), "Level 1");

    struct Case {
        const char* Button;
        EGameMode Mode;
    };
    for (const Case& c : { Case { "ButtonClassic", EGameMode::Classic }, Case { "ButtonSurvival", EGameMode::Survival },
             Case { "ButtonChallenge", EGameMode::Challenge } }) {
        SCOPED_TRACE(c.Button);
        Tap(ModeButton(c.Button));
        ASSERT_TRUE(StepUntil([this] { return IsCurrent(ESceneID::GameScene); }));
        EXPECT_EQ(Tandeo::DataManager::Instance().GameMode, c.Mode);
        auto* play = dynamic_cast<Tandeo::GameScene*>(Manager()->CurrentScene());
        // The scene is current before its level runs, so the start is waited for separately and
        // with a longer limit.
        ASSERT_TRUE(StepUntil([play] { return play->IsStarted(); }, 1200));
        Screenshot(std::string("play_from_menu_") + c.Button);
        // Asks the manager directly; the key itself is pressed at the end of the test, on the
        // menu.
        ASSERT_TRUE(Manager()->Back());
        ASSERT_TRUE(StepUntil([this] { return IsCurrent(ESceneID::MainMenuScene); }));
        EXPECT_EQ(Manager()->CurrentScene(), Menu);
    }
    PressBack();
    // A scene change would need frames to show, so some are run before checking that nothing
    // happened.
    Step(10);
    EXPECT_TRUE(IsCurrent(ESceneID::MainMenuScene)) << "the back key never leaves the main menu";
}

TEST_P(MainMenuTest, EachModePausesShowsTheSettingsAndQuitsBackToTheMenu)
{
    ASSERT_NO_FATAL_FAILURE(Boot());
    for (const char* mode : { "ButtonClassic", "ButtonSurvival", "ButtonChallenge" }) {
        SCOPED_TRACE(mode);
        Tap(ModeButton(mode));
        ASSERT_TRUE(StepUntil([this] { return IsCurrent(ESceneID::GameScene); }));
        auto* play = dynamic_cast<Tandeo::GameScene*>(Manager()->CurrentScene());
        ASSERT_TRUE(StepUntil([play] { return play->IsStarted(); }, 1200));

        Tap(ChildOf(*play, "TopBarRight/Pause/ButtonPause"));
        auto pause = UntilShown<Tandeo::PausePopup>();
        ASSERT_NE(pause, nullptr);
        Tap(ChildOf(*pause, "Container/Buttons/ButtonSetting/Button"));
        auto settings = UntilShown<Tandeo::SettingPopup>();
        ASSERT_NE(settings, nullptr);
        Step(20);
        Screenshot(std::string("settings_over_pause_") + mode);

        PressBack();
        // The popup is held by a shared pointer, so its state can still be read after it has
        // closed.
        ASSERT_TRUE(StepUntil([&settings] { return settings->State() == EBaseState::Idle; }));
        EXPECT_EQ(pause->State(), EBaseState::Update) << "the pause stays open under the settings";
        PressBack();
        // Gives a wrongly accepted key press the time to change the pause's state.
        Step(5);
        EXPECT_EQ(pause->State(), EBaseState::Update) << "the back key does not close the pause";
        Tap(ChildOf(*pause, "Container/Buttons/ButtonQuit/Button"));
        ASSERT_TRUE(StepUntil([this] { return IsCurrent(ESceneID::MainMenuScene); }));
        EXPECT_EQ(Manager()->CurrentScene(), Menu);
    }
}

TEST_P(MainMenuTest, TheFreeGiftOpensItsTreasureAndPaysOnce)
{
    ASSERT_NO_FATAL_FAILURE(Boot());
    auto& profile = ProfileManager::Instance();
    // Puts the clock 1000 ms past the moment stored for the gift, so that it can be taken now.
    NowMs = profile.FreeGiftTimestamp() + 1000;
    Step(5);
    auto* gift = Child("Bot/ButtonFreeGift");
    // A double tap on the gift button takes one gift.
    Press(ScreenCentre(gift));
    Release(ScreenCentre(gift));
    Tap(gift);
    auto treasure = UntilShown<Tandeo::RewardPopup>();
    ASSERT_NE(treasure, nullptr);
    EXPECT_EQ(profile.FreeGiftQuantity(), 1);
    // Kept for the end of the test, where a refused tap must leave this time unchanged.
    const int64_t nextGift = profile.FreeGiftTimestamp();
    EXPECT_GT(nextGift, NowMs) << "the gift clock moves on";
    // The popup can take input before its boxes exist, so they are waited for before one is used.
    ASSERT_TRUE(StepUntil([&treasure] { return !treasure->Boxes().empty(); }));
    Step(30);
    Screenshot("free_gift_closed");

    // Taken with the popup open but no box picked, so any later difference comes from what follows
    // in the popup.
    const Wealth before = Wealth::Now();
    const Tandeo::RewardModel reward = treasure->RewardAt(0);
    Wealth expected = before;
    // An item id of None means coins. Otherwise the matching count rises: for a quantity of 2 of
    // Hourglass, which is at position 5 in ITEMS, Items[5] grows by 2.
    if (reward.ItemId == EItemId::None)
        expected.Money += reward.Quantity;
    else
        expected.Items[static_cast<size_t>(std::find(Wealth::ITEMS.begin(), Wealth::ITEMS.end(), reward.ItemId) - Wealth::ITEMS.begin())]
            += reward.Quantity;
    // Box 0 is the one picked, which is why the check of the revealed boxes below starts at slot
    // 1.
    auto* box = treasure->Boxes()[0]->ButtonOpen()->GetGameObject();
    Tap(box);
    Tap(box);
    // Long enough for a late second payment from the double tap to show up in the profile.
    Step(60 * 3);
    EXPECT_EQ(Wealth::Now(), expected) << "the picked box pays once";
    Screenshot("free_gift_opened");

    // The close area first shows what the other boxes held, then closes; neither pays.
    auto* close = ChildOf(*treasure, "Container/ButtonClose");
    // If the others have already been revealed, this tap is skipped, since it would close the
    // popup before its boxes are checked.
    if (!treasure->IsFirstRewardCollected()) {
        Tap(close);
        Step(60);
    }
    ASSERT_TRUE(treasure->IsFirstRewardCollected());
    // Revealed at once after the pick, the other boxes still come out of the pick's blur.
    for (size_t slot = 1; slot < treasure->Boxes().size(); ++slot)
        EXPECT_FLOAT_EQ(treasure->Boxes()[slot]->GetGameObject()->GetComponentInChildren<engine::CanvasGroup>()->Alpha(),
            Tandeo::TreasuryBoxView::REVEALED_ALPHA) << "slot " << slot;
    Screenshot("free_gift_revealed");
    // Another box tapped after the reveal must not pay, nor may the double tap on the close area;
    // the comparison after closing covers both.
    Tap(treasure->Boxes()[1]->ButtonOpen()->GetGameObject());
    Tap(close);
    Tap(close);
    // A repeatable copy is dropped once it has closed.
    ASSERT_TRUE(StepUntil([&treasure] {
        // Since treasure still holds the popup, its address cannot be reused, and a missing entry
        // really means that this copy was dropped.
        const auto& shown = Manager()->ListPopup();
        return std::find(shown.begin(), shown.end(), treasure) == shown.end();
    }));
    EXPECT_EQ(Wealth::Now(), expected);

    Step(30);
    // Away and back: the menu shows the next gift's countdown and a tap on it pays nothing.
    Tap(ModeButton("ButtonClassic"));
    ASSERT_TRUE(StepUntil([this] { return IsCurrent(ESceneID::GameScene); }));
    ASSERT_TRUE(Manager()->Back());
    ASSERT_TRUE(StepUntil([this] { return IsCurrent(ESceneID::MainMenuScene); }));
    Tap(gift);
    Step(30);
    EXPECT_EQ(ShownPopup<Tandeo::RewardPopup>(), nullptr);
    EXPECT_EQ(Wealth::Now(), expected);
    EXPECT_EQ(profile.FreeGiftQuantity(), 1);
    EXPECT_EQ(profile.FreeGiftTimestamp(), nextGift);
    NowMs += 1000;
    Step();
    // The clock has not moved since the gift was taken, so exactly one second of the wait is gone:
    // 05:00:00 less 1 s reads 04:59:59.
    EXPECT_EQ(Child("Bot/ButtonFreeGift/Text")->GetComponent<engine::Text>()->GetText(), "04:59:59");
}

TEST_P(MainMenuTest, ASavedGameIsOfferedAndResumedThroughTheReloadPopup)
{
    Tandeo::GameSaveModel save;
    save.Level = 3;
    save.MaxTime = 100;
    save.RemainingTime = 80;
    save.PieceIdsExcludeBlock = { { 5, 5 }, { 7, 7 } };
    // Stored before Boot, so the saved game is there when the menu's button is tapped.
    ProfileManager::Instance().SaveGame(EGameMode::Classic, save);
    ASSERT_NO_FATAL_FAILURE(Boot());

    Tap(ModeButton("ButtonClassic"));
    Tandeo::ReloadPopup* offer = nullptr;
    // The predicate assigns offer on every frame, so the pointer is set as soon as the wait
    // succeeds.
    ASSERT_TRUE(StepUntil([&] { return (offer = ShownPopup<Tandeo::ReloadPopup>()) != nullptr; }));
    EXPECT_EQ(offer->Body()->GetText(), "You have a game in progress at level 3. Carry on?");
    Step(10);
    Screenshot("reload_popup");

    Tap(offer->ButtonRight()->GetGameObject());
    ASSERT_TRUE(StepUntil([this] { return IsCurrent(ESceneID::GameScene); }));
    auto* play = dynamic_cast<Tandeo::GameScene*>(Manager()->CurrentScene());
    ASSERT_TRUE(StepUntil([play] { return play->IsStarted(); }, 1200));
    // SetUp left the start level at 1, so a 3 can only come from the saved game.
    EXPECT_EQ(play->ClassicLevel(), 3) << "the saved level resumes";
}

TEST_P(MainMenuTest, PastLevelFourTheLevelChoiceStartsTheChosenLevel)
{
    auto& profile = ProfileManager::Instance();
    profile.SetClassicLevel(12);
    profile.SetMoney(100);
    ASSERT_NO_FATAL_FAILURE(Boot());
    Step(40);
    EXPECT_TRUE(Child("TutorialClickInventory")->ActiveSelf()) << "from level 10 on, the shop is pointed at once";
    Screenshot("main_menu_shop_pointer");

    Tap(ModeButton("ButtonClassic"));
    Tandeo::LevelPopup* choice = nullptr;
    ASSERT_TRUE(StepUntil([&] { return (choice = ShownPopup<Tandeo::LevelPopup>()) != nullptr; }));
    Step(10);
    Screenshot("level_popup");

    Tap(MyClasses::MyUtilities::FindObject(choice->RootObject(), "Container/ButtonCur"));
    ASSERT_TRUE(StepUntil([this] { return IsCurrent(ESceneID::GameScene); }));
    // Starting at this level costs 24 coins, so 76 of the 100 given above are left.
    EXPECT_EQ(profile.Money(), 100 - 24);
    auto* play = dynamic_cast<Tandeo::GameScene*>(Manager()->CurrentScene());
    ASSERT_TRUE(StepUntil([play] { return play->IsStarted(); }, 1200));
    EXPECT_EQ(play->ClassicLevel(), 12);
}

// The lambda's string becomes the end of the test's name, where GoogleTest allows only letters,
// digits and underscores; "16x9" and "4x3" keep to that.
INSTANTIATE_TEST_SUITE_P(Windows, MainMenuTest, ::testing::Values(Window { 1920, 1080, "16x9" }, Window { 1024, 768, "4x3" }),
    [](const ::testing::TestParamInfo<Window>& info) { return std::string(info.param.Name); });
