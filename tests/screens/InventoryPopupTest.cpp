/*
 * Opens the shop popup on a booted menu and checks its rows, purchases, tutorial pointers and
 * flying coin labels. Profile values are set before the popup opens, so the rows are filled from
 * them, and later reads compare the texts on screen with the profile. Some tests first plant a
 * modified copy of the popup's template, which the popup picks up in place of the shipped one.
 * Timing is counted in steps, since purchases, scrolling and label flights depend on the frames
 * that have passed.
 */
#include "screens/MenuPopupFixture.h"

#include "engine/Template.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ScrollRect.h"
#include "framework/ui/MyGuiButton.h"
#include "game/InventoryItemView.h"
#include "game/ProfileManager.h"
#include "game/screens/ExtraMoneyPopup.h"
#include "game/screens/InventoryPopup.h"

#include <functional>

using MyClasses::UI::EPopupID;
using Tandeo::EItemId;
using Tandeo::InventoryItemView;
using Tandeo::InventoryPopup;
using Tandeo::ProfileManager;

namespace {
// Path prefix shared by the shop rows; the helpers append Row0, Row1 and so on.
constexpr const char* ROWS = "Container/Items/Viewport/Content/";

class InventoryTest : public MenuPopupTest {
protected:
    void SetUp() override
    {
        MenuPopupTest::SetUp();
        ASSERT_NO_FATAL_FAILURE(Boot());
    }

    // The shipped template, changed by `edit` and placed where the popup looks for its object first.
    static void PlaceEditedTemplate(const std::function<void(nlohmann::json&)>& edit)
    {
        // Has to run before OpenShop, as the popup looks for its object when it is shown. The JSON
        // tree is copied before the edit, so the loaded template keeps its shipped content for
        // later tests.
        auto shipped = engine::Resources::Load<engine::Template>("Templates/Gui/Popups/InventoryPopup");
        ASSERT_TRUE(shipped);
        engine::Template edited;
        edited.Root = shipped->Root;
        edit(edited.Root);
        auto* root = engine::Instantiate(edited, Manager()->CanvasOnTopPopup()->GetTransform());
        // The name is what the popup searches for, so it must match exactly. The object starts
        // inactive and is left for the popup to show.
        root->SetName("InventoryPopup");
        root->SetActive(false);
    }

    // Descends one level for each name and takes the first child that matches. A name without a
    // match is skipped and the search goes on from the same node, so a path must be spelled
    // exactly as in the template. The result is a reference into the tree, and writing to it edits
    // the template.
    static nlohmann::json& Node(nlohmann::json& root, std::initializer_list<const char*> path)
    {
        nlohmann::json* node = &root;
        for (const char* name : path)
            for (auto& child : (*node)["children"])
                if (child["name"] == name) {
                    node = &child;
                    break;
                }
        return *node;
    }

    void OpenShop(std::function<void()> onClose = nullptr)
    {
        Shop = std::dynamic_pointer_cast<InventoryPopup>(Manager()->ShowPopup(EPopupID::InventoryPopup, {}, std::move(onClose)));
        ASSERT_TRUE(Shop);
        // A popup that is still opening is not in Update yet, so the tests get it only once it is
        // ready for clicks.
        ASSERT_TRUE(StepUntil([this] { return Shop->State() == MyClasses::UI::EBaseState::Update; }));
    }

    // Finds a row by the item it sells, whatever its position. Returns null when no row has the
    // id, and the callers use the result without a check.
    InventoryItemView* Row(EItemId id) const
    {
        for (auto& view : Shop->ItemViews())
            if (view && view->Id() == id)
                return view.Get();
        return nullptr;
    }

    std::string RowText(int row, const char* path) const { return TextAt(*Shop, std::string(ROWS) + "Row" + std::to_string(row) + "/" + path); }
    // A missing object and a hidden one both give false. Hidden parents count as well, because the
    // whole hierarchy is asked.
    bool RowShows(int row, const char* path) const
    {
        auto* go = Child(*Shop, std::string(ROWS) + "Row" + std::to_string(row) + "/" + path);
        return go && go->ActiveInHierarchy();
    }

    // Credits coins through the coins button and a watched video, as the player gets them.
    void EarnCoinsThroughVideo()
    {
        Tap(Child(*Shop, "Container/Money/Button"));
        std::shared_ptr<Tandeo::ExtraMoneyPopup> extra;
        // The extra coins popup opens while the shop stays listed, so the list is searched by id
        // instead of asking for one current popup.
        ASSERT_TRUE(StepUntil([&] {
            for (auto& popup : Manager()->ListPopup())
                if (popup && popup->ID() == EPopupID::ExtraMoneyPopup && popup->State() == MyClasses::UI::EBaseState::Update)
                    extra = std::dynamic_pointer_cast<Tandeo::ExtraMoneyPopup>(popup);
            return extra != nullptr;
        }));
        Step(20);
        // Read just before the tap, so the wait ends on the reward of this video and not on coins
        // held earlier.
        const int before = ProfileManager::Instance().Money();
        Tap(Child(*extra, "Container/ButtonWatch/Button"));
        ASSERT_TRUE(StepUntil([before] { return ProfileManager::Instance().Money() > before; }));
        // Returns right after asking the popup to hide, which lets the callers inspect the coin
        // label while it is still in flight.
        extra->Hide();
    }

    // Shared ownership keeps the popup readable after it has been hidden.
    std::shared_ptr<InventoryPopup> Shop;
};
} // namespace

TEST_F(InventoryTest, RowsShowTheOwnedLevelAndTheNextPriceOrTheMaxGroup)
{
    auto& profile = ProfileManager::Instance();
    // Level 4 of 5 leaves one purchase open, so the row keeps its price and shows Icon4. The
    // stopwatch at 3 has none left and shows the max group in place of the buy button.
    profile.SetRocketB1License(4);
    profile.SetStopwatch(3);
    profile.SetMoney(1234);
    ASSERT_NO_FATAL_FAILURE(OpenShop());
    EXPECT_EQ(TextAt(*Shop, "Container/Money/TextMoney"), "1234");
    // Row 0 sells the pair rocket, row 3 the stopwatch.
    EXPECT_EQ(RowText(0, "Name"), "Pair Rocket (IV)");
    EXPECT_EQ(RowText(0, "Quantity"), "4/5");
    EXPECT_EQ(RowText(0, "Buy/Button/Price"), "5000") << "one level below the top shows the last price";
    EXPECT_EQ(RowText(0, "Buy/Button/Caption"), "Upgrade");
    EXPECT_TRUE(RowShows(0, "Icons/Icon4"));
    EXPECT_FALSE(RowShows(0, "Icons/Icon0"));
    EXPECT_TRUE(RowShows(0, "Buy"));
    EXPECT_FALSE(RowShows(0, "Max"));
    EXPECT_FALSE(RowShows(3, "Buy")) << "the stopwatch is at its highest level";
    EXPECT_TRUE(RowShows(3, "Max"));
    // Row 1 was given no level, so its button offers to unlock, where the owned rocket in row 0
    // offers an upgrade.
    EXPECT_EQ(RowText(1, "Buy/Button/Price"), "500");
    EXPECT_EQ(RowText(1, "Buy/Button/Caption"), "Unlock");
}

TEST_F(InventoryTest, ABuyPaysWithCoinsOnlyWhenThereAreEnough)
{
    struct Case {
        const char* Name;
        int Money;
        bool IsBought;
    };
    // The first rocket level costs 300: 299 coins buy nothing, 300 leave 0 and 1000 leave 700.
    const Case cases[] = { { "one coin short", 299, false }, { "exactly the price", 300, true }, { "more than enough", 1000, true } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        auto& profile = ProfileManager::Instance();
        profile.SetMoney(c.Money);
        // The profile outlives each round, so the level is put back to 0. Otherwise the third case
        // would face the price of the second level, 800.
        profile.SetRocketB1License(0);
        ASSERT_NO_FATAL_FAILURE(OpenShop());
        Tap(Child(*Shop, std::string(ROWS) + "Row0/Buy/Button"));
        EXPECT_EQ(profile.RocketB1License(), c.IsBought ? 1 : 0);
        EXPECT_EQ(profile.Money(), c.IsBought ? c.Money - 300 : c.Money);
        EXPECT_EQ(TextAt(*Shop, "Container/Money/TextMoney"), std::to_string(profile.Money()));
        const auto flying = FlyingTexts();
        const std::string expected = c.IsBought ? "You got Pair Rocket (I)!" : "Not enough coins";
        EXPECT_NE(std::find(flying.begin(), flying.end(), expected), flying.end()) << expected;
        if (c.IsBought) {
            EXPECT_EQ(RowText(0, "Buy/Button/Price"), "800") << "the row shows the next level";
        }
        // The shop is closed and given time to leave, so the next case opens it again with its own
        // coins and level.
        Shop->Hide();
        Step(60);
    }
}

TEST_F(InventoryTest, ATapRepeatedInTheNextFrameBuysOnce)
{
    auto& profile = ProfileManager::Instance();
    profile.SetMoney(5000);
    ASSERT_NO_FATAL_FAILURE(OpenShop());
    auto* button = Row(EItemId::HourglassLicense)->ButtonBuy();
    // Clicks are sent straight to the button to land exactly one step apart. The first takes 400
    // from 5000, leaving 4600, and the second must be ignored.
    button->SelfClick();
    Step();
    button->SelfClick();
    Step();
    EXPECT_EQ(profile.HourglassLicense(), 1);
    EXPECT_EQ(profile.Money(), 4600);
    Step(30);
    // After 30 more steps the button accepts a click again. The second level costs 1000, so 4600
    // becomes 3600. No step follows the click, which means the purchase is complete when SelfClick
    // returns.
    button->SelfClick();
    EXPECT_EQ(profile.HourglassLicense(), 2) << "a later tap is a purchase of its own";
    EXPECT_EQ(profile.Money(), 3600);
}

TEST_F(InventoryTest, ARowAtItsTopLevelOrWithoutItsLevelInTheTableSellsNothing)
{
    PlaceEditedTemplate([](nlohmann::json& root) {
        // Row 1 now sells an item the table lacks.
        for (auto& component : Node(root, { "Container", "Items", "Viewport", "Content", "Row1" })["components"])
            if (component["type"] == "InventoryItemView")
                component["_id"] = 77;
    });
    auto& profile = ProfileManager::Instance();
    profile.SetMoney(99999);
    profile.SetStopwatch(3);
    ASSERT_NO_FATAL_FAILURE(OpenShop());
    // Confirms that the edited template is in use; without it the clicks below would prove nothing
    // about an item missing from the table.
    ASSERT_EQ(Row(static_cast<EItemId>(77))->Model(), nullptr);
    Row(static_cast<EItemId>(77))->ButtonBuy()->SelfClick();
    Step(2);
    // The buy button of a stopwatch at level 3 is hidden and a tap could not reach it. The direct
    // click checks that the purchase itself refuses.
    Row(EItemId::Stopwatch)->ButtonBuy()->SelfClick();
    Step(2);
    EXPECT_EQ(profile.Money(), 99999) << "nothing is charged";
    EXPECT_EQ(profile.Stopwatch(), 3);
    EXPECT_EQ(profile.GetItem(static_cast<EItemId>(77)), 0);
}

TEST_F(InventoryTest, TheStopwatchTutorialScrollsDownThenPointsAtTheStopwatch)
{
    auto& profile = ProfileManager::Instance();
    // Step 2 is the value that starts this tutorial; the next test shows that 1 does not.
    profile.SetTutorialBuyStopwatch(2);
    ASSERT_NO_FATAL_FAILURE(OpenShop());
    auto* scroll = Child(*Shop, "Container/Items")->GetComponent<engine::ScrollRect>();
    // A normalized position of 1 is the top of the list, and it falls as the list scrolls down.
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 1, 1e-3f) << "the list starts at the top";
    EXPECT_EQ(CountEvent("tutorial_buy_stopwatch_2"), 1u);
    EXPECT_TRUE(Child(*Shop, "Container/TutorialScrollDown")->ActiveSelf());
    Step(40);
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 1, 1e-3f) << "0.8 s pass before the scroll";
    Step(50);
    EXPECT_LT(scroll->VerticalNormalizedPosition(), 0.99f);
    // After 90 steps the list is moving but the tutorial step is still stored. It is cleared to 0
    // by step 130, together with the change from the scroll pointer to the stopwatch pointer.
    EXPECT_EQ(profile.TutorialBuyStopwatch(), 2);
    Step(40);
    EXPECT_EQ(profile.TutorialBuyStopwatch(), 0);
    EXPECT_FALSE(Child(*Shop, "Container/TutorialScrollDown")->ActiveSelf());
    EXPECT_TRUE(Child(*Shop, "Container/TutorialClickStopwatch")->ActiveSelf());
    Screenshot("inventory_popup_tutorial");

    // With no coins the click cannot buy anything, so the pointer must go because of the click
    // alone.
    profile.SetMoney(0);
    Row(EItemId::Stopwatch)->ButtonBuy()->SelfClick();
    EXPECT_FALSE(Child(*Shop, "Container/TutorialClickStopwatch")->ActiveSelf()) << "any buy click hides the pointers";
}

TEST_F(InventoryTest, WithoutTheTutorialStepNoPointerShowsAndTheBackKeyClosesOnce)
{
    ProfileManager::Instance().SetTutorialBuyStopwatch(1);
    int closed = 0;
    ASSERT_NO_FATAL_FAILURE(OpenShop([&closed] { ++closed; }));
    // Longer than the 130 steps in which the running tutorial shows both of its pointers.
    Step(150);
    EXPECT_FALSE(Child(*Shop, "Container/TutorialScrollDown")->ActiveSelf());
    EXPECT_FALSE(Child(*Shop, "Container/TutorialClickStopwatch")->ActiveSelf());
    EXPECT_EQ(CountEvent("tutorial_buy_stopwatch_2"), 0u);
    PressBack();
    Step(40);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(Shop->IsShowing());
}

TEST_F(InventoryTest, CoinsFromTheExtraCoinsPopupFlyUpOnALabelThatARepeatRestarts)
{
    PlaceEditedTemplate([](nlohmann::json& root) {
        // One label is left, so the second reward has to reuse the label of the first. The
        // reference is needed, as erasing from a copy would leave the template unchanged.
        auto& labels = Node(root, { "Container", "Money", "ExtraMoneys" })["children"];
        labels.erase(labels.begin() + 1, labels.end());
    });
    ASSERT_NO_FATAL_FAILURE(OpenShop());
    auto* label = Child(*Shop, "Container/Money/ExtraMoneys/TextExtraMoney0");
    ASSERT_NO_FATAL_FAILURE(EarnCoinsThroughVideo());
    EXPECT_TRUE(label->ActiveSelf());
    EXPECT_EQ(label->GetComponent<engine::Text>()->GetText(), "+240");
    EXPECT_EQ(TextAt(*Shop, "Container/Money/TextMoney"), "240");
    Step(60);
    // The first flight is still under way after 60 steps when this credit arrives. The second
    // video pays 280 where the first paid 240, so the text shows which reward the label carries.
    ASSERT_NO_FATAL_FAILURE(EarnCoinsThroughVideo());
    EXPECT_EQ(label->GetComponent<engine::Text>()->GetText(), "+280");
    EXPECT_NEAR(label->GetComponent<engine::CanvasGroup>()->Alpha(), 1, 0.05f) << "the flight starts over";
    // More than 130 steps have passed since the first credit but only about 70 since the second.
    // An end left over from the first flight would have hidden the label by now.
    Step(70);
    EXPECT_TRUE(label->ActiveSelf()) << "the first flight's end must not cut the second short";
    Step(120);
    EXPECT_FALSE(label->ActiveSelf());
}

TEST_F(InventoryTest, WithoutFlyingLabelsCreditedCoinsOnlyUpdateTheCoinLabel)
{
    // An empty list leaves no label to choose from, and the credit must still reach the coin text.
    PlaceEditedTemplate([](nlohmann::json& root) { Node(root, { "Container", "Money", "ExtraMoneys" })["children"] = nlohmann::json::array(); });
    ASSERT_NO_FATAL_FAILURE(OpenShop());
    ASSERT_NO_FATAL_FAILURE(EarnCoinsThroughVideo());
    EXPECT_EQ(TextAt(*Shop, "Container/Money/TextMoney"), "240");
}
