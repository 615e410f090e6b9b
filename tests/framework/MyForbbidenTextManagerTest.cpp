/*
 * Runs the forbidden-word filter against small word lists that the tests write themselves. The
 * fixture points the resource root at a folder under DataDir and unloads the manager's static list
 * before and after each test, so one test's words don't reach the next. A test writes its list
 * first and then calls the filter, which loads the list on demand. The last test works without the
 * fixture and reads the shipped list.
 */
#include "support/EngineTest.h"

#include "engine/Resources.h"
#include "framework/MyForbbidenTextManager.h"

#include <fstream>

using MyClasses::MyForbbidenTextManager;

namespace {
class ForbiddenWordsTest : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        // Kept so that TearDown can put it back; otherwise later tests would look for their
        // resources under this test's folder.
        savedRoot = engine::Resources::Root();
        engine::Resources::SetRoot(DataDir / "Resources");
        engine::Resources::ClearCache();
        MyForbbidenTextManager::Unload();
    }

    void TearDown() override
    {
        MyForbbidenTextManager::Unload();
        engine::Resources::SetRoot(savedRoot);
        engine::Resources::ClearCache();
        EngineTest::TearDown();
    }

    void WriteList(const std::string& csv)
    {
        auto file = DataDir / "Resources" / "Configs" / "fobbiden_word.csv";
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << csv;
    }

    std::filesystem::path savedRoot;
};
} // namespace

TEST_F(ForbiddenWordsTest, MasksEveryOccurrenceFirstEntryInListOrderWins)
{
    // The second row has an empty cell between its commas. It must not act as a word: "clean text"
    // comes back unchanged.
    WriteList("bad,bad word\nugly,,rude\n");
    struct Case {
        std::string_view Text;
        std::string_view Replace;
        std::string_view Expected;
    } cases[] {
        // The one-word entry comes first, so only "bad" of "bad word" is masked.
        { "a bad word", "*", "a *** word" },
        { "BaD and bAd here", "*", "*** and *** here" },
        { "so ugly", "#!", "so #!#!#!#!" },
        { "  rude  ", "*", "****" },
        { "clean text", "*", "clean text" },
        { "ugrudely", "*", "ug****ly" },
        { "", "*", "" },
    };
    // The replacement is repeated once per masked character, so "ugly" with "#!" gives "#!" four
    // times. With the second argument true the ends are trimmed, which turns "  rude  " into four
    // asterisks.
    for (const auto& c : cases)
        EXPECT_EQ(MyForbbidenTextManager::ReplaceForbiddenWords(c.Text, true, false, true, c.Replace), c.Expected) << c.Text;
}

TEST_F(ForbiddenWordsTest, PhrasesKeepTheirSpacesAndCaseCanMatter)
{
    WriteList("shut up,darn\n");
    EXPECT_EQ(MyForbbidenTextManager::ReplaceForbiddenWords("oh shut up now"), "oh **** ** now");
    // The fourth argument turns case folding on or off; with false, only the spelling in the list
    // matches.
    EXPECT_EQ(MyForbbidenTextManager::ReplaceForbiddenWords("DARN it", true, false, false), "DARN it");
    EXPECT_EQ(MyForbbidenTextManager::ReplaceForbiddenWords("darn it", true, false, false), "**** it");
    // Runs of white space only match a phrase once collapsed; the untrimmed form keeps the ends.
    EXPECT_EQ(MyForbbidenTextManager::ReplaceForbiddenWords("shut \t up", true, false), "shut \t up");
    EXPECT_EQ(MyForbbidenTextManager::ReplaceForbiddenWords(" shut \t up ", false, true), " **** ** ");
}

TEST_F(ForbiddenWordsTest, ExistForbiddenWord)
{
    WriteList("darn,shut up\n");
    EXPECT_TRUE(MyForbbidenTextManager::ExistForbiddenWord("Well DARN"));
    EXPECT_FALSE(MyForbbidenTextManager::ExistForbiddenWord("Well DARN", false, false));
    EXPECT_FALSE(MyForbbidenTextManager::ExistForbiddenWord("fine"));
    EXPECT_FALSE(MyForbbidenTextManager::ExistForbiddenWord("shut  up"));
    EXPECT_TRUE(MyForbbidenTextManager::ExistForbiddenWord("shut  up", true));
    EXPECT_TRUE(MyForbbidenTextManager::ExistForbiddenWord("   "));
    EXPECT_FALSE(MyForbbidenTextManager::ExistForbiddenWord("\t"));
    EXPECT_FALSE(MyForbbidenTextManager::ExistForbiddenWord(""));
}

TEST_F(ForbiddenWordsTest, MultiByteCharactersMaskAsOne)
{
    // The word has six characters but seven bytes in UTF-8, and six asterisks are expected.
    WriteList("mañana\n");
    EXPECT_EQ(MyForbbidenTextManager::ReplaceForbiddenWords("hasta mañana"), "hasta ******");
}

TEST_F(ForbiddenWordsTest, MissingListLogsAndIsTriedAgain)
{
    // Two calls give two log entries because a failed load is not remembered. That also lets the
    // list written below be found without an Unload. Trimming still works without a list.
    EXPECT_FALSE(MyForbbidenTextManager::ExistForbiddenWord("darn"));
    EXPECT_EQ(MyForbbidenTextManager::ReplaceForbiddenWords(" darn "), "darn");
    EXPECT_EQ(Logs.Count("[MyForbbidenTextManager] LoadData(): Could not find file \"Configs/fobbiden_word\""), 2);

    WriteList("darn\n");
    EXPECT_TRUE(MyForbbidenTextManager::ExistForbiddenWord("darn"));
}

TEST_F(ForbiddenWordsTest, ManyOccurrencesInALongText)
{
    WriteList("x\n");
    std::string text(200000, 'x');
    EXPECT_EQ(MyForbbidenTextManager::ReplaceForbiddenWords(text), std::string(200000, '*'));
}

TEST(ForbiddenWordsShipped, ListLoads)
{
    engine::LogCapture logs;
    // Drops a list left by an earlier test, so that the load and its log output happen inside this
    // capture.
    MyForbbidenTextManager::Unload();
    EXPECT_TRUE(MyForbbidenTextManager::ExistForbiddenWord("you idiot"));
    EXPECT_FALSE(MyForbbidenTextManager::ExistForbiddenWord("good game"));
    EXPECT_TRUE(logs.Lines().empty());
    MyForbbidenTextManager::Unload();
}
