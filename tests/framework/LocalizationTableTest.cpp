/*
 * Checks the shipped localization table in two ways: as raw rows, for gaps, placeholders and
 * repeated keys, and through MyLocalizationManager, whose text for a key must match the cell of
 * the loaded language. Row 0 is the header and gives each language's column by name; every later
 * row starts with its key. GAME_LANGUAGES decides which columns are tested.
 */
#include "support/EngineTest.h"
#include "support/GameLanguages.h"

#include "engine/Resources.h"
#include "engine/text/ArabicShaper.h"
#include "framework/MyCSV.h"
#include "framework/MyLocalizationManager.h"

#include <algorithm>
#include <regex>

using MyClasses::MyCSV;
using MyClasses::MyLocalizationManager;
using ELanguage = MyLocalizationManager::ELanguage;

namespace {

// The shipped table, read by the game's own reader.
std::vector<MyCSV::Row> ShippedRows()
{
    auto asset = engine::Resources::Load<engine::TextAsset>("Configs/localization");
    // A missing asset becomes an empty list, which SetUp then reports as a failure.
    return asset ? MyCSV::DeserializeByRow(asset->Text) : std::vector<MyCSV::Row> {};
}

std::vector<std::string> Placeholders(const std::string& text)
{
    static const std::regex PLACEHOLDER(R"(\{\d+\})");
    std::vector<std::string> found;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), PLACEHOLDER); it != std::sregex_iterator(); ++it)
        found.push_back(it->str());
    // A translation may reorder its placeholders: "{1} of {0}" and "{0}: {1}" both give {0}, {1}.
    // Repeats are kept, so using {0} twice does not match using it once.
    std::sort(found.begin(), found.end());
    return found;
}

bool IsBlank(const std::string& text) { return text.find_first_not_of(" \t\r\n") == std::string::npos; }

size_t ColumnOf(const MyCSV::Row& header, ELanguage language)
{
    auto found = std::find(header.begin(), header.end(), MyLocalizationManager::LanguageName(language));
    // A name that is not in the header gives header.size(), so callers check the result before
    // using it as an index.
    return static_cast<size_t>(found - header.begin());
}

class LocalizationTableTest : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        Rows = ShippedRows();
        // A fatal failure in SetUp keeps the test body from running, so the tests can rely on a
        // header and at least one row.
        ASSERT_GT(Rows.size(), 1u);
    }

    std::vector<MyCSV::Row> Rows;
};

} // namespace

TEST_F(LocalizationTableTest, EveryKeyHasATextInEveryLanguageWithTheEnglishPlaceholders)
{
    const MyCSV::Row& header = Rows.front();
    // Exactly one is required, because ColumnOf finds the first match and would hide a second
    // column of the same name.
    for (ELanguage language : GAME_LANGUAGES)
        ASSERT_EQ(std::count(header.begin(), header.end(), MyLocalizationManager::LanguageName(language)), 1) << MyLocalizationManager::LanguageName(language);
    const size_t english = ColumnOf(header, ELanguage::English);
    ASSERT_LT(english, header.size());

    std::vector<std::string> keys;
    for (size_t r = 1; r < Rows.size(); ++r) {
        const MyCSV::Row& row = Rows[r];
        const std::string& key = row.front();
        keys.push_back(key);
        // Stops before a short row is indexed with a column taken from the header.
        ASSERT_EQ(row.size(), header.size()) << key;
        for (ELanguage language : GAME_LANGUAGES) {
            const std::string& text = row[ColumnOf(header, language)];
            const std::string where = key + " in " + std::string(MyLocalizationManager::LanguageName(language));
            EXPECT_FALSE(IsBlank(text)) << where;
            EXPECT_EQ(Placeholders(text), Placeholders(row[english])) << where << ": " << text;
        }
    }
    // Sorting puts equal keys side by side, which is what adjacent_find needs.
    std::sort(keys.begin(), keys.end());
    EXPECT_EQ(std::adjacent_find(keys.begin(), keys.end()), keys.end()) << "a key is written twice";
}

TEST_F(LocalizationTableTest, EachLanguageShowsItsOwnColumn)
{
    const MyCSV::Row& header = Rows.front();
    const size_t english = ColumnOf(header, ELanguage::English);
    MyLocalizationManager* manager = MyLocalizationManager::Instance();
    for (ELanguage language : GAME_LANGUAGES) {
        const std::string name(MyLocalizationManager::LanguageName(language));
        const size_t column = ColumnOf(header, language);
        ASSERT_LT(column, header.size()) << name;
        manager->LoadLanguage(language);
        size_t sameAsEnglish = 0;
        for (size_t r = 1; r < Rows.size(); ++r) {
            const MyCSV::Row& row = Rows[r];
            std::string expected = row[column];
            // The manager returns Arabic already shaped, so the raw cell needs the same shaping,
            // with the same diacritics option, before the two can be compared.
            if (language == ELanguage::Arabic)
                expected = engine::ArabicShaper::Shape(expected, { .KeepDiacritics = false });
            EXPECT_EQ(manager->LoadKey(row.front()), expected) << row.front() << " in " << name;
            sameAsEnglish += row[column] == row[english] ? 1 : 0;
        }
        // Names, unit letters and numbers may stay as they are; a column that is mostly English is untranslated.
        if (language != ELanguage::English) {
            // Less than a quarter may equal the English: of 100 keys, 24 pass (96 < 100) and 25
            // fail. The header row is left out of the total.
            EXPECT_LT(sameAsEnglish * 4, Rows.size() - 1) << name << " has " << sameAsEnglish << " English texts";
        }
    }
    EXPECT_TRUE(Logs.Lines().empty());
}
