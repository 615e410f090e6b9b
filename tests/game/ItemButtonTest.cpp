/*
 * Drives the item buttons of the game-screen template against a small item table and checks how
 * many uses they allow, spend and regain. The fixture installs the table, instantiates the screen
 * and finds buttons by path. A test sets the game mode, the owned licence level and the stock,
 * calls Load, and then acts through Use or Refill. The allowance comes out as the smaller of the
 * stock and the table's maximum for that mode and level, so these must be in place before Load.
 */
#include "GameDataFixture.h"

#include "engine/GameObject.h"
#include "engine/Instantiate.h"
#include "engine/Resources.h"
#include "engine/Template.h"
#include "engine/text/Text.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "framework/MyResourceManager.h"
#include "framework/MyUtilities.h"
#include "framework/ui/MyGuiButton.h"
#include "game/ItemButton.h"

#include <string>

using Tandeo::EGameMode;
using Tandeo::EItemId;
using Tandeo::ItemButton;

namespace {
// Upgrade rows of the hourglass (31) allow 1, 3 and 2 uses in survival and 1, 1 and 2 elsewhere; the
// group rocket's table (21) has no row for level 2; counts (32, 22, 12) go up to 9.
std::string ItemTable()
{
    std::string table = "Id,Level,NameKey,DescriptionKey,Buy,Quantity,SurvivalMaxUse,ChallengeMaxUse,Price\n"
                        "31,0,N,D,B,0,0,0,0\n31,1,N,D,B,1,1,1,10\n31,2,N,D,B,2,3,1,20\n31,3,N,D,B,3,2,2,30\n"
                        "21,0,N,D,B,0,0,0,0\n21,1,N,D,B,1,1,1,10\n21,3,N,D,B,3,3,3,30\n"
                        "11,0,N,D,B,0,0,0,0\n11,1,N,D,B,1,2,2,10\n";
    // The Level column of these rows carries an owned count instead of an upgrade level, so a
    // stock of 7 hourglasses has the row "32,7,N,D,B,x7,0,0,0". A test that owns more than 9 of an
    // item would have no row for it.
    for (int id : { 32, 22, 12 })
        for (int count = 0; count <= 9; ++count)
            table += std::to_string(id) + "," + std::to_string(count) + ",N,D,B,x" + std::to_string(count) + ",0,0,0\n";
    return table;
}

// The item bar of the shipped play-screen template, with its three buttons as the screen finds them.
class ItemButtonTest : public GameDataTest {
protected:
    // The rows are installed before the screen is instantiated, so the buttons are created with
    // this table already in place. A fatal failure here makes GoogleTest skip the test body, which
    // is why the tests can use Screen unchecked.
    void SetUp() override
    {
        GameDataTest::SetUp();
        Assets->Item = Text(ItemTable());
        Screen = engine::Instantiate(engine::Resources::Load<engine::Template>("Templates/Gui/Scenes/GameScene"));
        ASSERT_NE(Screen, nullptr);
    }

    // Gives null both when the path leads to no object and when the object has no ItemButton. Only
    // the hourglass is checked for null, in the wiring test; elsewhere a renamed template node
    // shows up as a null dereference.
    ItemButton* Button(const char* name)
    {
        auto* go = MyClasses::MyUtilities::FindObject(Screen, std::string("TopBarRight/Skills/") + name);
        return go ? go->GetComponent<ItemButton>() : nullptr;
    }
    ItemButton* Hourglass() { return Button("ButtonHourglass"); }
    std::string QuantityText(ItemButton* button) { return Child<engine::Text>(button, "Quantity")->GetText(); }
    template <typename T> T* Child(ItemButton* button, const char* path)
    {
        auto* go = MyClasses::MyUtilities::FindObject(button->GetGameObject(), path);
        return go ? go->GetComponent<T>() : nullptr;
    }

    // Licence level and stock live in the same profile store under different ids, and the
    // allowance depends on both, so they are written together. Call it before Load.
    void Own(EItemId licence, int level, EItemId item, int stock)
    {
        Profile().SetItem(licence, level);
        Profile().SetItem(item, stock);
    }

    // Set by SetUp; the fixture does not destroy it itself.
    engine::GameObject* Screen { nullptr };
};
} // namespace

TEST_F(ItemButtonTest, TheTemplateWiresEachButtonToItsItem)
{
    ASSERT_NE(Hourglass(), nullptr);
    EXPECT_EQ(Hourglass()->ItemId(), EItemId::Hourglass);
    EXPECT_EQ(Button("ButtonRocketB1")->ItemId(), EItemId::RocketB1);
    EXPECT_EQ(Button("ButtonRocketG2")->ItemId(), EItemId::RocketG2);
    EXPECT_NE(Hourglass()->Button(), nullptr);
}

// Each expected quantity is min(stock, table maximum). At level 2 in survival a stock of 7 gives
// min(7, 3) = 3, and in challenge min(7, 1) = 1. Only the locked case turns gray: an unlocked
// button with no stock or no table row shows x0 in colour.
TEST_F(ItemButtonTest, LoadAllowsTheStockCappedByTheTableForTheModeAndLevel)
{
    struct Case {
        const char* name;
        EItemId licence, item;
        EGameMode mode;
        int level, stock, quantity;
        bool isGray;
    };
    const Case cases[] = {
        { "locked", EItemId::HourglassLicense, EItemId::Hourglass, EGameMode::Survival, 0, 5, 0, true },
        { "the table caps a large stock", EItemId::HourglassLicense, EItemId::Hourglass, EGameMode::Survival, 2, 7, 3, false },
        { "a small stock caps the table", EItemId::HourglassLicense, EItemId::Hourglass, EGameMode::Survival, 2, 2, 2, false },
        { "challenge has its own maximum", EItemId::HourglassLicense, EItemId::Hourglass, EGameMode::Challenge, 2, 7, 1, false },
        { "classic counts as challenge", EItemId::HourglassLicense, EItemId::Hourglass, EGameMode::Classic, 3, 7, 2, false },
        { "no stock", EItemId::HourglassLicense, EItemId::Hourglass, EGameMode::Survival, 3, 0, 0, false },
        { "a level the table lacks allows none", EItemId::RocketG2License, EItemId::RocketG2, EGameMode::Survival, 2, 7, 0, false },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Tandeo::DataManager::Instance().GameMode = c.mode;
        Own(c.licence, c.level, c.item, c.stock);
        auto* button = Button(c.item == EItemId::Hourglass ? "ButtonHourglass" : "ButtonRocketG2");
        // A leftover count that none of the cases expects, so Load has to overwrite it even when
        // the result is 0.
        button->SetQuantity(8);
        button->Load();
        EXPECT_EQ(button->Quantity(), c.quantity);
        EXPECT_EQ(QuantityText(button), "x" + std::to_string(c.quantity));
        EXPECT_EQ(button->IsGray(), c.isGray);
        EXPECT_EQ(button->Button()->IsGray(), c.isGray);
        const auto grayscale = MyClasses::MyResourceManager::GetMaterialGrayscale();
        // The buttons need not have all three icons; a missing one is skipped, and those present
        // must agree with the gray state.
        for (const char* icon : { "Icon", "Icon1", "Icon2" })
            if (auto* image = Child<engine::Image>(button, icon)) {
                EXPECT_EQ(image->GetMaterial() == grayscale, c.isGray) << icon;
            }
    }
}

// Loading with stock 7 at level 2 allows 3 uses. One use lowers two separate counts: the button's
// from 3 to 2 and the profile's from 7 to 6.
TEST_F(ItemButtonTest, UseSpendsOneUseAndOneOwnedItemAndReportsIt)
{
    Tandeo::DataManager::Instance().GameMode = EGameMode::Survival;
    Own(EItemId::HourglassLicense, 2, EItemId::Hourglass, 7);
    Hourglass()->Load();
    // Drops the calls recorded so far, so the achievement found below can only come from Use.
    Services->ClearCalls();
    Hourglass()->Use();
    EXPECT_EQ(Hourglass()->Quantity(), 2);
    EXPECT_EQ(QuantityText(Hourglass()), "x2");
    EXPECT_EQ(Profile().Hourglass(), 6);
    const auto events = Analytics->Events();
    EXPECT_NE(std::find(events.begin(), events.end(), "item_hourglass_use"), events.end());
    const auto& calls = Services->Calls();
    // rfind with position 0 is a prefix test, so the arguments recorded after the call name do not
    // matter.
    EXPECT_TRUE(std::any_of(calls.begin(), calls.end(), [](const std::string& call) { return call.rfind("IncrementAchievement", 0) == 0; }));
}

// The allowance is min(6, 3) = 3 and the button holds 1, so the refill adds 2 and the label reads
// "+2".
TEST_F(ItemButtonTest, RefillTopsUpToTheAllowanceWithARisingLabel)
{
    Tandeo::DataManager::Instance().GameMode = EGameMode::Survival;
    Own(EItemId::HourglassLicense, 2, EItemId::Hourglass, 6);
    auto* button = Hourglass();
    button->Load();
    button->SetQuantity(1);
    button->Refill();
    EXPECT_EQ(button->Quantity(), 3);
    auto* label = Child<engine::Text>(button, "ExtraItem");
    ASSERT_NE(label, nullptr);
    ASSERT_TRUE(label->GetGameObject()->ActiveSelf());
    EXPECT_EQ(label->GetText(), "+2");
    EXPECT_FLOAT_EQ(label->GetTransform()->LocalPosition().y, ItemButton::EXTRA_ITEM_START_Y);
    auto* group = label->GetGameObject()->GetComponent<engine::CanvasGroup>();
    ASSERT_NE(group, nullptr);
    EXPECT_FLOAT_EQ(group->Alpha(), 1);

    // Sampled part way, so a label that jumps straight to its end position or vanishes at once
    // fails. The further 70 steps carry it past the end, where it must rest exactly on the final
    // height.
    Step(60);
    const float y = label->GetTransform()->LocalPosition().y;
    EXPECT_GT(y, ItemButton::EXTRA_ITEM_START_Y);
    EXPECT_LT(y, ItemButton::EXTRA_ITEM_END_Y);
    EXPECT_GT(group->Alpha(), 0);
    EXPECT_LT(group->Alpha(), 1);
    Step(70);
    EXPECT_FLOAT_EQ(label->GetTransform()->LocalPosition().y, ItemButton::EXTRA_ITEM_END_Y);
    EXPECT_FALSE(label->GetGameObject()->ActiveSelf()) << "the label hides once it has faded";
}

// In the first three cases the count equals the allowance: min(6, 3) = 3, min(1, 3) = 1, and 0
// when locked. In the last the allowance is 1 but the button holds 2, and it keeps 2. The "+"
// label must stay hidden in all of them.
TEST_F(ItemButtonTest, RefillWithNothingToGainChangesNothing)
{
    Tandeo::DataManager::Instance().GameMode = EGameMode::Survival;
    struct Case {
        const char* name;
        int level, stock, quantity;
    };
    const Case cases[] = {
        { "already at the allowance", 2, 6, 3 },
        { "stock used up", 2, 1, 1 },
        { "locked", 0, 6, 0 },
        // A count above the allowance is never lowered here.
        { "above the allowance", 1, 6, 2 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Own(EItemId::HourglassLicense, c.level, EItemId::Hourglass, c.stock);
        auto* button = Hourglass();
        button->Load();
        button->SetQuantity(c.quantity);
        button->Refill();
        EXPECT_EQ(button->Quantity(), c.quantity);
        EXPECT_FALSE(Child<engine::Text>(button, "ExtraItem")->GetGameObject()->ActiveSelf());
    }
}
