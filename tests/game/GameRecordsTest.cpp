/*
 * Checks small value records, enum lookups and the text formatter by calling them directly, with
 * no scene loaded. The rule lookups return an empty optional for a name or number they do not
 * know, so a miss is compared with std::nullopt. The loop over the rule names runs both
 * directions, rule to name and back, so each name must lead to its own rule.
 */
#include "game/GameEnums.h"
#include "game/ItemModel.h"
#include "game/MyPoint.h"
#include "game/MySize.h"
#include "game/RewardModel.h"
#include "game/TextFormat.h"

#include <gtest/gtest.h>

using namespace Tandeo;

TEST(GameRecordsTest, DefaultsAndRuleNames)
{
    EXPECT_EQ(MyPoint::Zero, MyPoint(0, 0));
    EXPECT_EQ(MySize::Zero, MySize(0, 0));
    RewardModel reward;
    EXPECT_EQ(reward.Quantity, 1);
    EXPECT_EQ(reward.ItemId, EItemId::None);

    EXPECT_EQ(ParseLevelRule("ColumnReverse"), ELevelRule::ColumnReverse);
    EXPECT_EQ(ParseLevelRule("columnreverse"), std::nullopt);
    EXPECT_EQ(LevelRuleFromValue(133), ELevelRule::AlternatingLeftDownRightUp);
    EXPECT_EQ(LevelRuleFromValue(13), std::nullopt);
    EXPECT_EQ(std::size(LEVEL_RULE_NAMES), 32u);
    for (const auto& entry : LEVEL_RULE_NAMES)
        EXPECT_EQ(ParseLevelRule(LevelRuleName(entry.Rule)), entry.Rule);
}

TEST(GameRecordsTest, ItemLevelsAndUses)
{
    ItemModel item;
    item.Id = EItemId::RocketB1License;
    item.SurvivalMaxUse = 3;
    item.ChallengeMaxUse = 1;
    EXPECT_EQ(item.GetMaxUse(EGameMode::Survival), 3);
    EXPECT_EQ(item.GetMaxUse(EGameMode::Classic), item.GetMaxUse(EGameMode::Challenge));
    EXPECT_EQ(ItemModel::RomanLevel(1), "(I)");
    EXPECT_EQ(ItemModel::RomanLevel(19), "(XIX)");
    EXPECT_EQ(ItemModel::RomanLevel(20), "(XX)");
    // Levels past twenty are held at twenty: 20 and 25 both read "(XX)".
    EXPECT_EQ(ItemModel::RomanLevel(25), "(XX)");
    EXPECT_TRUE(ItemModel::IsUpgradeable(EItemId::Stopwatch));
    EXPECT_FALSE(ItemModel::IsUpgradeable(EItemId::Hourglass));
}

TEST(GameRecordsTest, FormatTextIsTolerant)
{
    struct Case {
        const char* format;
        std::vector<std::string> values;
        const char* expected;
    };
    // A placeholder is replaced only when its number picks an existing value; otherwise it stays
    // as written. "{00}" reads as index 0, and a stray brace must not swallow the placeholder
    // after it.
    const Case cases[] = {
        { "Rocket {0}", { "(II)" }, "Rocket (II)" },
        { "{1} / {0}", { "a", "b" }, "b / a" },
        { "{0}{0}", { "x" }, "xx" },
        { "{2} stays", { "a" }, "{2} stays" },
        { "{x {0}", { "y" }, "{x y" },
        { "{", {}, "{" },
        { "}{", {}, "}{" },
        { "{-1} {00}", { "z" }, "{-1} z" },
        { "{99999999999999999999}", { "a" }, "{99999999999999999999}" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatText(c.format, c.values), c.expected) << c.format;
}
