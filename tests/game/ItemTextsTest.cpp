/*
 * Loads the item config through the resource system, builds a DataManager from it, and checks the
 * names and descriptions its items produce at given levels. Each lookup goes through GetItem, so a
 * wrong row and a wrong text both show here.
 */
#include "engine/Resources.h"
#include "game/DataManager.h"
#include "support/EngineTest.h"

using namespace Tandeo;

// The shipped item rows with the shipped English texts, as the upgrade shop shows them.
class ItemTextsTest : public EngineTest {
protected:
    void SetUp() override
    {
        // The engine is set up first because the config is loaded through its resources.
        EngineTest::SetUp();
        auto items = engine::Resources::Load<engine::TextAsset>("Configs/item");
        ASSERT_TRUE(items);
        Data = std::make_unique<DataManager>("", items->Text);
    }
    // The row must exist; the result of GetItem is not checked for null.
    std::string Name(EItemId id, int level) { return Data->GetItem(id, level)->GetName(); }
    std::string Description(EItemId id, int level) { return Data->GetItem(id, level)->GetDescription(); }

    std::unique_ptr<DataManager> Data;
};

// Licences and the stopwatch add a Roman numeral above level 0. For stock items the level is a
// count, so 5 hourglasses read "Hourglasses".
TEST_F(ItemTextsTest, NamesAndDescriptionsByLevel)
{
    EXPECT_EQ(Name(EItemId::RocketB1License, 0), "Pair Rocket");
    EXPECT_EQ(Name(EItemId::RocketB1License, 2), "Pair Rocket (II)");
    EXPECT_EQ(Name(EItemId::Stopwatch, 3), "Stopwatch (III)");
    EXPECT_EQ(Name(EItemId::Hourglass, 5), "Hourglasses");
    EXPECT_EQ(Description(EItemId::HourglassLicense, 0), "Adds 30 seconds to the countdown.");
    EXPECT_EQ(Description(EItemId::RocketG2License, 3), "Destroys every piece of one kind. Uses per level: 3 in survival, 2 in classic and challenge.");
    EXPECT_EQ(Description(EItemId::Stopwatch, 2), "Adds 30 seconds to the countdown of every level and survival run.");
    EXPECT_EQ(Description(EItemId::RocketG2, 7), "Group rockets ready to fire.");

    // Beyond the Roman numerals of the table, every level reads XX.
    ItemModel item = *Data->GetItem(EItemId::RocketG2License, 1);
    // The item is a copy, so raising its level leaves the row in Data as it was.
    item.Level = 20;
    EXPECT_EQ(item.GetName(), "Group Rocket (XX)");
    item.Level = 25;
    EXPECT_EQ(item.GetName(), "Group Rocket (XX)");
    EXPECT_TRUE(Logs.Lines().empty());
}
