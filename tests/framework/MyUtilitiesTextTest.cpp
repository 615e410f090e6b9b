/*
 * Checks the conversions between values and text: grids, arrays, vectors, bracketed display texts
 * and JSON. Writers and readers are tested against each other as well as against fixed strings, so
 * a change of format shows up on both sides. Readers are strict: a single bad cell costs the whole
 * result, while an empty text is a valid, empty value. No engine fixture is needed, as the
 * functions are called with plain values.
 */
#include <gtest/gtest.h>

#include "framework/MyUtilities.h"

#include <nlohmann/json.hpp>

using MyClasses::MyUtilities;
using IntGrid = MyUtilities::Grid<int>;
using BoolGrid = MyUtilities::Grid<bool>;

TEST(GridText, SavedGameGridsRoundTrip)
{
    // Rows differ in length and one is empty; it shows as two row separators in a row. The row
    // separator is passed first, then the cell separator.
    const IntGrid pieces { { 0, 5, 5 }, { 3, 12, 0 }, {}, { -1, 201 } };
    std::string text = MyUtilities::ConvertIntTwoDirectionalArrayToString(pieces, '|', ' ');
    EXPECT_EQ(text, "0 5 5|3 12 0||-1 201");
    EXPECT_EQ(MyUtilities::ConvertStringToIntTwoDirectionalArray(text, '|', ' '), pieces);

    const BoolGrid blocks { { true }, {}, { false, false } };
    text = MyUtilities::ConvertBoolTwoDirectionalArrayToString(blocks, '|', ' ');
    EXPECT_EQ(text, "True||False False");
    EXPECT_EQ(MyUtilities::ConvertStringToBoolTwoDirectionalArray(text, '|', ' '), blocks);
    // The integer writer also accepts a grid of bools and must then produce the same words as the
    // bool writer.
    EXPECT_EQ(MyUtilities::ConvertIntTwoDirectionalArrayToString(blocks, '|', ' '), text);

    // No rows is the empty text both ways; a trailing row separator is one more, empty row.
    EXPECT_EQ(MyUtilities::ConvertIntTwoDirectionalArrayToString(IntGrid {}), "");
    EXPECT_EQ(MyUtilities::ConvertStringToIntTwoDirectionalArray(""), IntGrid {});
    EXPECT_EQ(MyUtilities::ConvertStringToIntTwoDirectionalArray("1|"), (IntGrid { { 1 }, {} }));
    // Without explicit separators, commas divide the cells and bars the rows.
    EXPECT_EQ(MyUtilities::ConvertIntTwoDirectionalArrayToString(IntGrid { { 1, 2 }, { 3 } }), "1,2|3");
}

TEST(GridText, MalformedTextGivesNoGrid)
{
    const char* ints[] = {
        "1 2|x 4", // not a number
        "1  2", // empty cell between separators
        "1 2|3 ", // trailing cell separator
        "2147483648", // beyond int
        "1.5",
        "0x10",
        "--1",
        " ", // a row holding one empty cell
    };
    // Tests for no result at all. An empty grid would count as a result and fail here, which keeps
    // malformed text apart from empty text.
    for (const char* text : ints)
        EXPECT_FALSE(MyUtilities::ConvertStringToIntTwoDirectionalArray(text, '|', ' ')) << "\"" << text << "\"";

    // A bool cell must be the whole word: 1 does not stand for true, and "Truee" is not accepted
    // for its beginning. Two spaces enclose an empty cell, which is no bool.
    const char* bools[] = { "True Maybe", "True|1", "Truee", "True  False" };
    for (const char* text : bools)
        EXPECT_FALSE(MyUtilities::ConvertStringToBoolTwoDirectionalArray(text, '|', ' ')) << "\"" << text << "\"";
    // A trailing row separator is still well formed: it adds an empty row.
    EXPECT_EQ(MyUtilities::ConvertStringToBoolTwoDirectionalArray("True False|", '|', ' '), (BoolGrid { { true, false }, {} }));
}

TEST(ArrayText, ReadersParseTheElementType)
{
    EXPECT_EQ(MyUtilities::ConvertStringToIntArray(""), std::vector<int> {});
    // Spaces around a number and a leading plus are accepted.
    EXPECT_EQ(MyUtilities::ConvertStringToIntArray(" -7,+3, 12 "), (std::vector<int> { -7, 3, 12 }));
    EXPECT_EQ(MyUtilities::ConvertStringToIntArray("-2147483648"), std::vector<int> { INT32_MIN });
    // A lone separator means two empty elements, unlike the empty text above, which means none.
    EXPECT_FALSE(MyUtilities::ConvertStringToIntArray(","));
    // Upper and lower case are ignored when reading, although the writers always use "True" and
    // "False".
    EXPECT_EQ(MyUtilities::ConvertStringToBoolArray("True,false, TRUE"), (std::vector<bool> { true, false, true }));

    EXPECT_EQ(MyUtilities::ConvertStringToByteArray("0;255", ';'), (std::vector<uint8_t> { 0, 255 }));
    // Values outside the element type are refused, not wrapped: 256 must not become 0, nor -1
    // become 255. The wider types below are tried at their limits in the same way.
    EXPECT_FALSE(MyUtilities::ConvertStringToByteArray("256", ';'));
    EXPECT_FALSE(MyUtilities::ConvertStringToByteArray("-1", ';'));
    EXPECT_EQ(MyUtilities::ConvertStringToSByteArray("-128;127", ';'), (std::vector<int8_t> { -128, 127 }));
    EXPECT_FALSE(MyUtilities::ConvertStringToShortArray("32768", ';'));
    EXPECT_EQ(MyUtilities::ConvertStringToUShortArray("65535", ';'), std::vector<uint16_t> { 65535 });
    EXPECT_EQ(MyUtilities::ConvertStringToUIntArray("4294967295", ';'), std::vector<uint32_t> { 4294967295u });
    EXPECT_FALSE(MyUtilities::ConvertStringToUIntArray("4294967296", ';'));

    EXPECT_EQ(MyUtilities::ConvertStringToFloatArray("0.5,-2,1e3"), (std::vector<float> { 0.5f, -2.0f, 1000.0f }));
    EXPECT_FALSE(MyUtilities::ConvertStringToDoubleArray("1,5;x", ';'));

    // Surplus numbers are ignored, so the 3 is dropped, but too few give no vector.
    EXPECT_EQ(MyUtilities::ConvertStringToVector2("1;2;3", ';'), glm::vec2(1.0f, 2.0f));
    EXPECT_FALSE(MyUtilities::ConvertStringToVector3("1;2", ';'));
    EXPECT_EQ(MyUtilities::ConvertStringToVector3Array("1,2,3|4,5,6", '|', ','),
        (std::vector<glm::vec3> { { 1.0f, 2.0f, 3.0f }, { 4.0f, 5.0f, 6.0f } }));
    EXPECT_EQ(MyUtilities::ConvertStringToArrayVector2("", '|', ','), std::vector<glm::vec2> {});
}

TEST(ArrayText, WritersAndBracketedTexts)
{
    EXPECT_EQ(MyUtilities::ConvertIntArrayToString(std::vector<int> { 1, -2, 3 }), "1,-2,3");
    EXPECT_EQ(MyUtilities::ConvertBoolArrayToString({ true, false }, ' '), "True False");
    // Whole numbers are written without a fraction, so 2.0 becomes "2".
    EXPECT_EQ(MyUtilities::ConvertFloatArrayToString(std::vector<float> { 0.5f, 2.0f }, ';'), "0.5;2");
    EXPECT_EQ(MyUtilities::ConvertIntArrayToString(std::vector<int> {}), "");
    EXPECT_EQ(MyUtilities::ConvertVector2ToString({ 1.5f, -2.0f }, ','), "1.5,-2");
    EXPECT_EQ(MyUtilities::ConvertVector3ToString({ 1.0f, 2.0f, 3.25f }, ' '), "1 2 3.25");
    // Float texts read back to the same values.
    std::vector<float> values { 0.1f, 1.0f / 3.0f, -1e-7f, 3.4e38f };
    // Compares for exact equality, so the writer must give enough digits: one third written as
    // 0.333333 would read back as a different float.
    EXPECT_EQ(MyUtilities::ConvertStringToFloatArray(MyUtilities::ConvertFloatArrayToString(values, ',')), values);

    EXPECT_EQ(MyUtilities::ToString(std::vector<int> {}), "[]");
    EXPECT_EQ(MyUtilities::ToString(std::vector<int> { 1, 2 }), "[1, 2]");
    EXPECT_EQ(MyUtilities::ToString(std::vector<int> { 1, 2 }, "|"), "[1|2]");
    // The default separator depends on the element type: integers get a comma and a space, while
    // bools, strings and bytes get a bare comma.
    EXPECT_EQ(MyUtilities::ToString(std::vector<bool> { true, false }), "[True,False]");
    EXPECT_EQ(MyUtilities::ToString(std::vector<std::string> { "a", "", "c" }), "[a,,c]");
    // Bytes must appear as numbers; written to a stream directly they would come out as
    // characters.
    EXPECT_EQ(MyUtilities::ToString(std::vector<uint8_t> { 0, 255 }), "[0,255]");
    EXPECT_EQ(MyUtilities::ToString(IntGrid { { 1 }, { 2, 3 } }), "[[1], [2, 3]]");
    // The given separator goes between the rows; inside a row the default of its element type
    // still applies.
    EXPECT_EQ(MyUtilities::ToString(BoolGrid { { true, false }, {} }, "; "), "[[True,False]; []]");
}

TEST(JsonConversions, ReadValuesThroughTheirText)
{
    auto dict = nlohmann::json::parse(R"({"1": 10, "2": "20"})");
    std::vector<int> keys, values;
    // Keys are always strings in a JSON object, and both they and the values are read through
    // their text, so the number 10 and the string "20" are equally good.
    EXPECT_TRUE(MyUtilities::ConvertDictStringObjectTo2IntArrays(dict, keys, values));
    EXPECT_EQ(keys, (std::vector<int> { 1, 2 }));
    EXPECT_EQ(values, (std::vector<int> { 10, 20 }));
    EXPECT_EQ(MyUtilities::ConvertDictStringObjectToDictIntInt(dict), (std::map<int, int> { { 1, 10 }, { 2, 20 } }));

    auto named = nlohmann::json::parse(R"({"gold": 5, "gems": 1.5})");
    // 1.5 is no integer, and the valid "gold" entry is not returned on its own.
    EXPECT_FALSE(MyUtilities::ConvertDictStringObjectToDictStringInt(named));
    // The vectors still hold 1, 2 and 10, 20 from the first call. A failed call has to empty them,
    // so that no old or half-read values remain.
    EXPECT_FALSE(MyUtilities::ConvertDictStringObjectTo2IntArrays(named, keys, values));
    EXPECT_TRUE(keys.empty() && values.empty());
    // An array has no keys, so it is refused even when empty; the last check does the reverse with
    // an object where a list is expected.
    EXPECT_FALSE(MyUtilities::ConvertDictStringObjectToDictIntInt(nlohmann::json::array()));

    auto list = nlohmann::json::parse(R"([1, "2", true])");
    // Strings come out without their JSON quotes, and true takes the spelling the writers use.
    EXPECT_EQ(MyUtilities::ConvertListObjectToStringArray(list), (std::vector<std::string> { "1", "2", "True" }));
    // The text "2" would do as an integer, but true does not, and that one element rejects the
    // list.
    EXPECT_FALSE(MyUtilities::ConvertListObjectToIntArray(list));
    EXPECT_EQ(MyUtilities::ConvertListObjectToDoubleArray(nlohmann::json::parse("[1.5, 2]")), (std::vector<double> { 1.5, 2.0 }));
    EXPECT_EQ(MyUtilities::ConvertListObjectToBoolArray(nlohmann::json::parse(R"([true, "false"])")), (std::vector<bool> { true, false }));
    EXPECT_FALSE(MyUtilities::ConvertListObjectToFloatArray(nlohmann::json::object()));
}
