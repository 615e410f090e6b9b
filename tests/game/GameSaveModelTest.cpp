/*
 * Checks the saved game's text form in both directions: one sample is written and compared with a
 * fixed text, and that text is read back member by member. The other tests start from the same
 * text and change one member at a time, so the sample and the text must be kept in step. Numbers
 * travel as JSON strings, and a reader that meets a bad member rejects the whole save instead of
 * filling in a default.
 */
#include "game/GameSaveModel.h"

#include <gtest/gtest.h>

using namespace Tandeo;

namespace {

GameSaveModel Sample()
{
    GameSaveModel save;
    save.Mode = EGameMode::Survival;
    save.Level = 12;
    save.Rule = ELevelRule::Left;
    save.Score = 4321;
    save.MaxTime = 400;
    save.RemainingTime = 155;
    save.NumHourglass = 1;
    save.NumRocketB1 = 2;
    save.NumRocketG2 = 3;
    // The hundreds carry a lock's level and the remainder the piece under it, as the malformed
    // cases below show: 100 is a lock with no piece, 305 a lock of level 3. The block grid on the
    // next line has the same two rows of three, since a different size is refused.
    save.PieceIdsExcludeBlock = { { 0, 0, 107 }, { 5, 0, 0 } };
    save.Blocks = { { false, true, false }, { false, false, false } };
    save.CountExtraTimeVideo = 1;
    return save;
}

const char* VALID = R"({"m":"1","l":"12","r":"11","s":"4321","mt":"400","rt":"155","nh":"1","nb1":"2","ng2":"3","p":"0 0 107|5 0 0","b":"False True False|False False False","ce":"1"})";

// VALID with one member replaced (or removed, for a null value).
std::string With(const std::string& key, const char* value)
{
    // The marker includes both quotes and the colon, so "m" cannot match "mt". The key must be
    // present in the text, because the search result is used unchecked.
    std::string text = VALID;
    const std::string marker = "\"" + key + "\":";
    const size_t start = text.find(marker);
    // Finds the closing quote of the old value first and only then the comma or brace after it, so
    // a comma or brace inside the value would not end it early.
    const size_t end = text.find_first_of(",}", text.find('"', start + marker.size() + 1) + 1);
    if (!value) {
        // The last member takes the comma before it along, any other member the comma after it, so
        // the text stays valid JSON either way.
        const bool last = text[end] == '}';
        return last ? text.substr(0, start - 1) + "}" : text.substr(0, start) + text.substr(end + 1);
    }
    return text.substr(0, start) + marker + value + text.substr(end);
}

} // namespace

TEST(GameSaveModelTest, WritesMembersInOrderAndReadsThemBack)
{
    EXPECT_EQ(GameSaveModel::Serialize(Sample()), VALID);
    auto read = GameSaveModel::Deserialize(VALID);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->Mode, EGameMode::Survival);
    EXPECT_EQ(read->Level, 12);
    EXPECT_EQ(read->Rule, ELevelRule::Left);
    EXPECT_EQ(read->Score, 4321);
    EXPECT_EQ(read->MaxTime, 400);
    EXPECT_EQ(read->RemainingTime, 155);
    EXPECT_EQ(read->NumHourglass, 1);
    EXPECT_EQ(read->NumRocketB1, 2);
    EXPECT_EQ(read->NumRocketG2, 3);
    EXPECT_EQ(read->PieceIdsExcludeBlock, Sample().PieceIdsExcludeBlock);
    EXPECT_EQ(read->Blocks, Sample().Blocks);
    EXPECT_EQ(read->CountExtraTimeVideo, 1);
}

TEST(GameSaveModelTest, AbsentBlocksAndExtraTimeOffers)
{
    GameSaveModel save = Sample();
    save.Blocks.clear();
    const std::string text = GameSaveModel::Serialize(save);
    EXPECT_NE(text.find(R"("b":"")"), std::string::npos);
    EXPECT_TRUE(GameSaveModel::Deserialize(text)->Blocks.empty());
    // A JSON null, an absent member and an empty string all read as no blocks.
    EXPECT_TRUE(GameSaveModel::Deserialize(With("b", "null"))->Blocks.empty());
    EXPECT_TRUE(GameSaveModel::Deserialize(With("b", nullptr))->Blocks.empty());
    // An absent count reads as -1, which keeps it apart from a stored 0; -1 is also the lowest
    // value accepted.
    EXPECT_EQ(GameSaveModel::Deserialize(With("ce", nullptr))->CountExtraTimeVideo, -1);
    EXPECT_EQ(GameSaveModel::Deserialize(With("ce", "\"0\""))->CountExtraTimeVideo, 0);
    EXPECT_EQ(GameSaveModel::Deserialize(With("b", "\"false TRUE false|False False False\""))->Blocks, Sample().Blocks);
}

TEST(GameSaveModelTest, MalformedSavesReadAsNone)
{
    // One column more than the limit; the first cell goes without a space, since spaces separate
    // cells.
    std::string wideRow;
    for (int i = 0; i < MAX_NUM_COL + 1; ++i)
        wideRow += i ? " 0" : "0";
    std::string tallGrid;
    for (int i = 0; i < MAX_NUM_ROW + 1; ++i)
        tallGrid += i ? "|0" : "0";
    const std::string wide = "\"" + wideRow + "\"";
    const std::string tall = "\"" + tallGrid + "\"";
    const std::pair<const char*, std::string> cases[] = {
        { "not JSON", "{\"m\":" },
        { "not an object", "[1,2]" },
        { "empty", "" },
        { "missing level", With("l", nullptr) },
        { "missing board", With("p", nullptr) },
        { "number as JSON number", With("s", "4321") },
        { "number that does not parse", With("s", "\"12a\"") },
        { "unknown mode", With("m", "\"3\"") },
        { "unknown rule", With("r", "\"13\"") },
        { "level 0", With("l", "\"0\"") },
        { "negative time", With("rt", "\"-5\"") },
        { "time past a day", With("mt", "\"86401\"") },
        { "negative item uses", With("nh", "\"-1\"") },
        { "offers below -1", With("ce", "\"-2\"") },
        { "rows of unequal length", With("p", "\"0 0 107|5 0\"") },
        { "an empty board", With("p", "\"\"") },
        { "too many columns", With("p", wide.c_str()) },
        { "too many rows", With("p", tall.c_str()) },
        { "a bare lock", With("p", "\"0 0 100|5 0 0\"") },
        { "a lock of level 3", With("p", "\"0 0 305|5 0 0\"") },
        { "a kind past the time pieces", With("p", "\"0 0 67|5 0 0\"") },
        { "a block in the piece grid", With("p", "\"0 -1 0|5 0 0\"") },
        { "blocks of another size", With("b", "\"False True|False False\"") },
        { "a block that is no bool", With("b", "\"False 1 False|False False False\"") },
        { "a number past int", With("s", "\"99999999999\"") },
    };
    for (const auto& [name, text] : cases) {
        // Declared inside the loop so that a message left by an earlier case cannot pass for this
        // one's.
        std::string error;
        EXPECT_FALSE(GameSaveModel::Deserialize(text, &error)) << name;
        EXPECT_FALSE(error.empty()) << name;
    }
}
