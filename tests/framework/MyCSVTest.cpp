/*
 * Feeds short CSV texts to the three parsers and compares whole results: one list of cells per
 * line, one flat list of cells, or a map keyed by the first cell of each line. Quoting, line ends
 * and the optional header skip are tested apart, so a failure points at one rule. The map tests
 * also fix its iteration order and what a lookup returns.
 */
#include <gtest/gtest.h>

#include "framework/MyCSV.h"

using MyClasses::MyCSV;
using Row = MyCSV::Row;

TEST(MyCSVTest, CellsFollowTheQuotingRules)
{
    const struct {
        const char* line;
        Row cells;
    } cases[] = {
        { "a,b,c", { "a", "b", "c" } },
        { "\"a,b\",c", { "a,b", "c" } },
        { "\"say \"\"hi\"\"\",x", { "say \"hi\"", "x" } },
        { "\"a\"\"\",c", { "a\"", "c" } },
        // A quote in the middle of an unquoted cell opens a stretch that takes the separators.
        { "ab\"c,d", { "abc,d" } },
        // Still in quotes at the end of the line: the last cell keeps what was read.
        { "x,\"open", { "x", "open" } },
        { "one\\ntwo,\"three\\nfour\"", { "one\ntwo", "three\nfour" } },
        { "a,", { "a", "" } },
        { ",", { "", "" } },
    };
    // Each text is a single line, so the result must be exactly one row; the input is printed on
    // failure.
    for (auto& c : cases)
        EXPECT_EQ(MyCSV::DeserializeByRow(c.line), std::vector<Row> { c.cells }) << c.line;

    // Other separator, quote and marker characters.
    EXPECT_EQ(MyCSV::DeserializeByRow("'a;b';c|d", false, ';', '\'', "|"), (std::vector<Row> { { "a;b", "c\nd" } }));
    EXPECT_EQ(MyCSV::DeserializeByRow("a\\nb", false, ',', '"', ""), (std::vector<Row> { { "a\\nb" } }));
}

TEST(MyCSVTest, LinesSplitOnEveryTerminator)
{
    // The blank line gives a cell of its own, "\r\n" counts as one terminator, and the final "\n"
    // opens no further line.
    EXPECT_EQ(MyCSV::DeserializeByCell("a\n\nb\r\nc\rd\n"), (std::vector<std::string> { "a", "", "b", "c", "d" }));
    EXPECT_EQ(MyCSV::DeserializeByCell("\n"), std::vector<std::string> { "" });
    // The three leading bytes are the UTF-8 byte order mark. Left in place, they would become part
    // of the first cell and break lookups by that key.
    EXPECT_EQ(MyCSV::DeserializeByCell("\xEF\xBB\xBFkey,v"), (std::vector<std::string> { "key", "v" }));
    EXPECT_TRUE(MyCSV::DeserializeByCell("").empty());
    EXPECT_TRUE(MyCSV::DeserializeByRow("").empty());
    EXPECT_TRUE(MyCSV::DeserializeByRowAndRowName("").Empty());
}

TEST(MyCSVTest, HeaderLineIsSkippedInEveryShape)
{
    const std::string table = "KEY,English,French\nHELLO,Hello,Bonjour\n";
    EXPECT_EQ(MyCSV::DeserializeByRow(table, true), (std::vector<Row> { { "HELLO", "Hello", "Bonjour" } }));
    EXPECT_EQ(MyCSV::DeserializeByCell(table, true), (std::vector<std::string> { "HELLO", "Hello", "Bonjour" }));
    EXPECT_EQ(MyCSV::DeserializeByRowAndRowName(table, true).Size(), 1u);
    // An empty first line is the header too.
    EXPECT_EQ(MyCSV::DeserializeByRow("\nrow", true), (std::vector<Row> { { "row" } }));

    // Without the skip flag the first line is stored like any other, under its first cell "KEY".
    auto withHeader = MyCSV::DeserializeByRowAndRowName(table);
    ASSERT_EQ(withHeader.Size(), 2u);
    EXPECT_EQ(withHeader.begin()->first, "KEY");
    // Find returns a pointer to the cells that follow the key, so the key itself is absent from
    // the row.
    EXPECT_EQ(*withHeader.Find("KEY"), (Row { "English", "French" }));
    EXPECT_EQ(*withHeader.Find("HELLO"), (Row { "Hello", "Bonjour" }));
    EXPECT_EQ(withHeader.Find("BYE"), nullptr);
}

TEST(MyCSVTest, RepeatedKeyKeepsItsPlaceAndTakesTheLaterRow)
{
    // The third line replaces the cells of key "1" as a whole, with nothing merged, yet "1" still
    // comes before "2" in iteration.
    auto map = MyCSV::DeserializeByRowAndRowName("1,a\n2,b\n1,c,d\nlonely");
    std::vector<std::string> keys;
    for (auto& [key, cells] : map)
        keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string> { "1", "2", "lonely" }));
    EXPECT_EQ(*map.Find("1"), (Row { "c", "d" }));
    // A line with a key and nothing after it is found with an empty row, unlike an absent key,
    // which gives nullptr.
    EXPECT_TRUE(map.Find("lonely")->empty());
}
