/*
 * Follows the localization manager from its settings asset and CSV table to the text it returns.
 * The fixture sets up a resource folder under DataDir, and a test writes settings and table there
 * before it first uses the manager, because the first lookup loads them and chooses the language.
 * That choice is kept in PlayerPrefs, so Restart can destroy the manager and imitate a new run of
 * the game. Tests that rewrite a resource file between runs also clear the resource cache. One
 * test uses the plain fixture instead, to check the shipped assets.
 */
#include "support/EngineTest.h"
#include "support/ResourceDir.h"

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/SceneManager.h"
#include "engine/text/ArabicShaper.h"
#include "engine/text/FontLibrary.h"
#include "engine/text/Unicode.h"
#include "framework/MyLocalizationConfig.h"
#include "framework/MyLocalizationManager.h"

#include <fstream>
#include <optional>

using engine::PlayerPrefs;
using engine::SystemLanguage;
using MyClasses::MyLocalizationManager;
using ELanguage = MyLocalizationManager::ELanguage;

namespace {

// The last two rows are short on purpose: ONLY_ENGLISH has no cell after English and LINES none
// after French. The doubled backslash puts the two characters backslash and n into the file, which
// the manager turns into a line break.
constexpr const char* TABLE = "Key,English,French,Arabic,Hindi\n"
                              "HELLO,Hello,Bonjour,مرحبا,नमस्ते\n"
                              "SCORE,Score {0} of {1}.,Score {0} sur {1}.,النقاط {0} من {1}.,अंक {0}\n"
                              "ONLY_ENGLISH,Only English\n"
                              "LINES,One\\nTwo,Un\\nDeux\n";

constexpr const char* MISSING_WARNING = "[MyLocalizationManager] LoadKey(): Key \"NOT_THERE\" missing or null";

class LocalizationTest : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        // Made after the base set-up and dropped before the base tear-down, so that the folder is
        // in use only while the base fixture is active.
        resources.emplace(DataDir / "Resources");
        // Fixed so that the results don't depend on the language of the machine running the tests.
        engine::Application::SetSystemLanguage(SystemLanguage::English);
    }

    void TearDown() override
    {
        // The region for Han characters and the system language are process-wide, so tests that
        // change them would otherwise affect later ones.
        engine::FontLibrary::SetCjkRegion(engine::FontLibrary::CjkRegion::Japanese);
        engine::Application::SetSystemLanguage(SystemLanguage::English);
        resources.reset();
        EngineTest::TearDown();
    }

    // The caller passes only the fields, without braces. An empty string gives "{}", an asset in
    // which each setting keeps its default.
    void WriteSettings(const std::string& fields) const { resources->Write("Configs/MyLocalizationConfig.json", "{" + fields + "}"); }
    void WriteTable(const std::string& text = TABLE) const { resources->Write("Configs/localization.csv", text); }

    // As on a new start of the game: the manager is made again, the stored preferences stay.
    static void Restart()
    {
        // Looks the manager up without creating one, since Instance() would make a new one just to
        // destroy it. The destruction is immediate so that the next Instance() can't find the old
        // object.
        if (auto* manager = engine::SceneManager::FindObjectOfType<MyLocalizationManager>())
            engine::DestroyImmediate(manager->GetGameObject());
    }

    static MyLocalizationManager* Manager() { return MyLocalizationManager::Instance(); }

    std::optional<ResourceDir> resources;
};

} // namespace

// The shipped settings asset and table, from the game's own resource folder.
using ShippedLocalizationTest = EngineTest;

TEST_F(ShippedLocalizationTest, SettingsAssetAndTableGiveAnEnglishTextForEveryFrameworkKey)
{
    MyLocalizationManager* manager = MyLocalizationManager::Instance();
    ASSERT_NE(manager->Config(), nullptr) << "found at the path with the .asset extension";
    EXPECT_EQ(manager->Config()->Mode, MyLocalizationManager::EMode::DEVICE_LANGUAGE_AND_CACHE);
    EXPECT_EQ(manager->Config()->Location, MyLocalizationManager::ELocation::RESOURCES);
    EXPECT_EQ(manager->Config()->ResourcesPath, "Configs/localization");
    EXPECT_EQ(manager->Config()->DefaultLanguage, ELanguage::English);

    const char* keys[] = { "_TEXT_DAY", "_TEXT_DAYS", "_TEXT_HOUR", "_TEXT_HOURS", "_TEXT_MINUTE", "_TEXT_MINUTES", "_TEXT_SECOND",
        "_TEXT_SECONDS", "_TEXT_SHORT_DAY", "_TEXT_SHORT_DAYS", "_TEXT_SHORT_HOUR", "_TEXT_SHORT_HOURS", "_TEXT_SHORT_MINUTE",
        "_TEXT_SHORT_MINUTES", "_TEXT_SHORT_SECOND", "_TEXT_SHORT_SECONDS", "_TEXT_THOUSAND", "_TEXT_MILLION", "_TEXT_BILLION",
        "_TEXT_TRILLION", "_TEXT_QUARALLION", "_TEXT_SHORT_THOUSAND", "_TEXT_SHORT_MILLION", "_TEXT_SHORT_BILLION",
        "_TEXT_SHORT_TRILLION", "_TEXT_SHORT_QUARALLION" };
    for (const char* key : keys) {
        std::string text = manager->LoadKey(key);
        // LoadKey gives the key itself back when it has no text, so a result that differs from the
        // key shows that the table has an entry.
        EXPECT_NE(text, key);
        EXPECT_FALSE(text.empty()) << key;
    }
    EXPECT_EQ(manager->LoadKey("_TEXT_DAYS"), "days");
    // The leading space belongs to the text and must survive the reading of the table.
    EXPECT_EQ(manager->LoadKey("_TEXT_MILLION"), " million");
    EXPECT_EQ(manager->Language(), ELanguage::English);
    EXPECT_TRUE(Logs.Lines().empty());
}

TEST_F(LocalizationTest, IsOnePersistentObject)
{
    WriteTable();
    MyLocalizationManager* manager = Manager();
    EXPECT_EQ(manager->GetGameObject()->Name(), "MyLocalizationManager");
    EXPECT_EQ(manager->GetGameObject()->GetScene(), engine::SceneManager::PersistentScene());
    EXPECT_EQ(Manager(), manager);

    // One placed in a scene is found, and kept across loads as well.
    Restart();
    // Created before Instance() is called, which must adopt this component instead of adding a
    // second manager.
    auto* placed = engine::GameObject::Create("Placed")->AddComponent<MyLocalizationManager>();
    EXPECT_EQ(Manager(), placed);
    EXPECT_EQ(placed->GetGameObject()->GetScene(), engine::SceneManager::PersistentScene());
}

TEST_F(LocalizationTest, WithoutASettingsAssetTheBuiltInSettingsServe)
{
    WriteTable();
    // Differs from the fixture's English, so a French text shows that the device language was
    // used.
    engine::Application::SetSystemLanguage(SystemLanguage::French);
    MyLocalizationManager* manager = Manager();
    EXPECT_EQ(manager->Config(), nullptr);
    EXPECT_EQ(Logs.Count("[MyLocalizationManager] LoadConfig(): Could not find file \"Configs/MyLocalizationConfig.asset\". "
                         "The built-in settings are used."),
        1);
    // Device language and cache, from "Configs/localization".
    EXPECT_EQ(manager->LoadKey("HELLO"), "Bonjour");
    // 14 is the stored number for French. The default of -1 stands for nothing stored, so a
    // missing entry can't pass.
    EXPECT_EQ(PlayerPrefs::GetInt(MyLocalizationManager::KEY_LANGUAGE, -1), 14);
}

TEST_F(LocalizationTest, FirstLookupChoosesTheLanguageByModeDeviceAndStoredChoice)
{
    WriteTable();
    struct Case {
        const char* Mode;
        SystemLanguage Device;
        int Stored; // -1: nothing stored
        ELanguage Chosen;
        const char* Hello;
    };
    // Stored numbers 24 and 99 name no language and are passed over in favour of the device.
    // Latvian has no counterpart in the manager's list and leads to the default, German, while an
    // unknown device language is kept as Unknown. The table has no German or Unknown column, so
    // those cases show the English text. With CACHE_ONLY and nothing stored, the French device is
    // ignored.
    const Case cases[] = {
        { "DEVICE_LANGUAGE_AND_CACHE", SystemLanguage::French, -1, ELanguage::French, "Bonjour" },
        { "DEVICE_LANGUAGE_AND_CACHE", SystemLanguage::French, 10, ELanguage::English, "Hello" },
        { "DEVICE_LANGUAGE_AND_CACHE", SystemLanguage::Hindi, -1, ELanguage::Hindi, "नमस्ते" },
        { "DEVICE_LANGUAGE_AND_CACHE", SystemLanguage::French, 24, ELanguage::French, "Bonjour" },
        { "DEVICE_LANGUAGE_AND_CACHE", SystemLanguage::French, 99, ELanguage::French, "Bonjour" },
        { "DEVICE_LANGUAGE_ONLY", SystemLanguage::French, 10, ELanguage::French, "Bonjour" },
        { "DEVICE_LANGUAGE_ONLY", SystemLanguage::Latvian, -1, ELanguage::German, "Hello" },
        { "DEVICE_LANGUAGE_ONLY", SystemLanguage::Unknown, -1, ELanguage::Unknown, "Hello" },
        { "CACHE_ONLY", SystemLanguage::French, -1, ELanguage::German, "Hello" },
        { "CACHE_ONLY", SystemLanguage::French, 43, ELanguage::Hindi, "नमस्ते" },
    };
    for (const Case& c : cases) {
        std::string label = std::string(c.Mode) + " device " + std::to_string(static_cast<int>(c.Device)) + " stored " + std::to_string(c.Stored);
        WriteSettings(std::string("\"Mode\": \"") + c.Mode + "\", \"DefaultLanguage\": \"German\"");
        // The settings file is rewritten at the same path for each case, so a cached copy would
        // carry the previous case's mode along.
        engine::Resources::ClearCache();
        // The previous case stored its own choice, which would otherwise count as the player's in
        // this one.
        PlayerPrefs::DeleteAll();
        if (c.Stored != -1)
            PlayerPrefs::SetInt(MyLocalizationManager::KEY_LANGUAGE, c.Stored);
        engine::Application::SetSystemLanguage(c.Device);
        // Comes last, so that the new manager finds the settings, stored number and device
        // language of this case.
        Restart();

        EXPECT_EQ(Manager()->LoadKey("HELLO"), c.Hello) << label;
        EXPECT_EQ(Manager()->Language(), c.Chosen) << label;
        // The choice is stored in each mode, even in DEVICE_LANGUAGE_ONLY, where French replaces
        // the stored 10.
        EXPECT_EQ(PlayerPrefs::GetInt(MyLocalizationManager::KEY_LANGUAGE, -1), static_cast<int>(c.Chosen)) << label;
    }
    // Falling back to the default language or to the English column is normal and must not be
    // logged.
    EXPECT_TRUE(Logs.Lines().empty());
}

TEST_F(LocalizationTest, AStoredChoiceWinsOnTheNextRun)
{
    WriteTable();
    engine::Application::SetSystemLanguage(SystemLanguage::French);
    EXPECT_EQ(Manager()->LoadKey("HELLO"), "Bonjour");
    Manager()->SetLanguage(ELanguage::Hindi);
    EXPECT_EQ(PlayerPrefs::GetInt(MyLocalizationManager::KEY_LANGUAGE), 43);

    // Saved at once: what was not saved would be gone after closing the store.
    auto file = PlayerPrefs::File();
    // Reopening the same file shows that SetLanguage wrote the choice to disk and not just to
    // memory.
    PlayerPrefs::Close();
    PlayerPrefs::Open(file);
    Restart();
    EXPECT_EQ(Manager()->LoadKey("HELLO"), "नमस्ते");
}

TEST_F(LocalizationTest, HanCharactersTakeTheCutOfTheChosenOrStartingLanguage)
{
    WriteTable();
    using Region = engine::FontLibrary::CjkRegion;
    struct Case {
        ELanguage Language;
        Region Cut;
    };
    // Chinese without a script takes the simplified forms, and a language that doesn't use Han
    // characters takes the Japanese ones.
    const Case cases[] = {
        { ELanguage::Korean, Region::Korean },
        { ELanguage::ChineseSimplified, Region::SimplifiedChinese },
        { ELanguage::Chinese, Region::SimplifiedChinese },
        { ELanguage::ChineseTraditional, Region::TraditionalChinese },
        { ELanguage::Japanese, Region::Japanese },
        { ELanguage::French, Region::Japanese },
    };
    for (const Case& c : cases) {
        Manager()->LoadLanguage(c.Language);
        EXPECT_EQ(engine::FontLibrary::GetCjkRegion(), c.Cut) << static_cast<int>(c.Language);
    }
    // The language a run starts in, stored from the last run, sets the cut before any text is drawn.
    Manager()->SetLanguage(ELanguage::ChineseTraditional);
    // Set to a different region first, so that the last expectation holds only if the new manager
    // sets it again.
    engine::FontLibrary::SetCjkRegion(Region::Japanese);
    Restart();
    // Reading the language is enough to make the new manager choose it and set the region; no text
    // has to be loaded.
    EXPECT_EQ(Manager()->Language(), ELanguage::ChineseTraditional);
    EXPECT_EQ(engine::FontLibrary::GetCjkRegion(), Region::TraditionalChinese);
}

TEST_F(LocalizationTest, MissingKeysAndShortRowsGiveTheKeyBackWithOneWarning)
{
    WriteTable();
    MyLocalizationManager* manager = Manager();
    EXPECT_EQ(manager->LoadKey("NOT_THERE"), "NOT_THERE");
    EXPECT_EQ(Logs.Count(MISSING_WARNING), 1);
    EXPECT_EQ(manager->LoadKey(""), "");
    EXPECT_EQ(manager->LoadKey("ONLY_ENGLISH"), "Only English");
    EXPECT_EQ(manager->LoadKey("LINES"), "One\nTwo");

    manager->LoadLanguage(ELanguage::Arabic);
    // Clears the earlier warnings, so that the counts below cover just the Arabic lookups.
    Logs.Clear();
    // A row too short for the selected column counts as missing. The English text is not used in
    // its place, even though the row has one.
    EXPECT_EQ(manager->LoadKey("ONLY_ENGLISH"), "ONLY_ENGLISH");
    EXPECT_EQ(manager->LoadKey("LINES"), "LINES");
    EXPECT_EQ(Logs.Count("[MyLocalizationManager] LoadKey(): Key \"ONLY_ENGLISH\" missing or null"), 1);
    EXPECT_EQ(Logs.Count("[MyLocalizationManager] LoadKey(): Key \"LINES\" missing or null"), 1);
}

TEST_F(LocalizationTest, ReadingOrSettingTheLanguageFirstSelectsTheChosenColumn)
{
    WriteTable();
    engine::Application::SetSystemLanguage(SystemLanguage::French);
    MyLocalizationManager* manager = Manager();
    EXPECT_EQ(manager->Language(), ELanguage::French);
    EXPECT_EQ(manager->LoadKey("HELLO"), "Bonjour");

    // Set first: the chosen language's column shows until LoadLanguage selects the new one.
    Restart();
    // SetLanguage changes the language that is reported and stored, but not the column that texts
    // are read from; LoadLanguage selects that. A caller who wants both has to call both, as the
    // next lines do.
    Manager()->SetLanguage(ELanguage::Hindi);
    EXPECT_EQ(Manager()->LoadKey("HELLO"), "Bonjour");
    Manager()->LoadLanguage(Manager()->Language());
    EXPECT_EQ(Manager()->LoadKey("HELLO"), "नमस्ते");
    Manager()->LoadLanguage(ELanguage::French);

    // A language the header lacks keeps the column.
    Manager()->LoadLanguage(ELanguage::German);
    EXPECT_EQ(Manager()->Language(), ELanguage::German);
    EXPECT_EQ(Manager()->LoadKey("HELLO"), "Bonjour");
}

TEST_F(LocalizationTest, MissingTablesAreReportedAndEveryKeyComesBack)
{
    struct Case {
        const char* Settings;
        bool PersistentFile, ResourceFile;
        std::vector<std::string> Errors;
        const char* Hello;
    };
    // The PERSISTENT location is a file directly in DataDir and is reported with its full path,
    // while the resource table is reported by its name without extension.
    const std::string persistent = (DataDir / "localization.csv").string();
    // A missing persistent file is logged as an error and the resource table is tried next. Only
    // when both are missing does a second error follow, ending in "too", and the key comes back as
    // its own text.
    const Case cases[] = {
        { "", false, false, { "[MyLocalizationManager] Reload(): Could not find file \"Configs/localization\"." }, "HELLO" },
        { "\"Location\": \"PERSISTENT\"", true, false, {}, "Persistent hello" },
        { "\"Location\": \"PERSISTENT\"", false, true, { "[MyLocalizationManager] Reload(): Could not find file \"" + persistent + "\"." }, "Hello" },
        { "\"Location\": \"PERSISTENT\"", false, false,
            { "[MyLocalizationManager] Reload(): Could not find file \"" + persistent + "\".",
                "[MyLocalizationManager] Reload(): Could not find file \"Configs/localization\" too." },
            "HELLO" },
    };
    for (const Case& c : cases) {
        WriteSettings(c.Settings);
        // Both tables are removed first, so that only the files asked for by this case exist.
        std::filesystem::remove(DataDir / "localization.csv");
        std::filesystem::remove(DataDir / "Resources" / "Configs" / "localization.csv");
        if (c.PersistentFile)
            std::ofstream(DataDir / "localization.csv") << "Key,English\nHELLO,Persistent hello\n";
        if (c.ResourceFile)
            WriteTable();
        engine::Resources::ClearCache();
        Restart();
        // The settings asset is read once the manager is used, so clearing here leaves just the
        // messages of this case.
        Logs.Clear();

        EXPECT_EQ(Manager()->LoadKey("HELLO"), c.Hello) << c.Settings;
        // Only errors are collected, because a lookup that gives the key back also logs a warning.
        // Comparing whole lists checks the order of the messages and that there are no others.
        std::vector<std::string> errors;
        for (auto& line : Logs.Lines())
            if (line.Level == engine::LogLevel::Error)
                errors.push_back(line.Text);
        EXPECT_EQ(errors, c.Errors) << c.Settings;
        EXPECT_EQ(Manager()->Language(), ELanguage::English);
    }
}

TEST_F(LocalizationTest, AnEmptyTableFallsBackToTheDefaultLanguageName)
{
    // The file exists but has no header, so there is no column to select. Neither the first lookup
    // nor an explicit LoadLanguage may fail on that; both give the key back.
    WriteTable("");
    engine::Application::SetSystemLanguage(SystemLanguage::French);
    EXPECT_EQ(Manager()->LoadKey("HELLO"), "HELLO");
    Manager()->LoadLanguage(ELanguage::French);
    EXPECT_EQ(Manager()->LoadKey("HELLO"), "HELLO");
}

TEST_F(LocalizationTest, ForcedLoadReadsAReplacedTable)
{
    WriteSettings("\"Location\": \"PERSISTENT\"");
    std::ofstream(DataDir / "localization.csv") << "Key,English\nHELLO,Old\n";
    EXPECT_EQ(Manager()->LoadKey("HELLO"), "Old");
    // The English column moves from second to third place, so a forced load has to read the header
    // again as well as the rows. With the old column number it would return "Nouveau".
    std::ofstream(DataDir / "localization.csv") << "Key,French,English\nHELLO,Nouveau,New\n";
    // Without the force flag the table already in memory is used, even though the file has
    // changed.
    Manager()->LoadLanguage(ELanguage::English, false);
    EXPECT_EQ(Manager()->LoadKey("HELLO"), "Old");
    Manager()->LoadLanguage(ELanguage::English, true);
    EXPECT_EQ(Manager()->LoadKey("HELLO"), "New");
}

TEST_F(LocalizationTest, ArabicIsShapedForDisplayWithPlaceholdersWholeAndPunctuationInPlace)
{
    // The added row carries vowel marks, a placeholder and an Arabic question mark, and has no
    // Hindi cell.
    WriteTable(std::string(TABLE) + "VOWELED,Voweled,Voweled,مُحَمَّد {0}؟\n");
    MyLocalizationManager* manager = Manager();
    manager->LoadLanguage(ELanguage::Arabic);

    std::string score = manager->LoadKey("SCORE");
    std::u32string shown = engine::Unicode::Decode(score);
    // The text comes back in display order already, so a caller that draws it must not reorder it
    // a second time.
    EXPECT_TRUE(engine::ArabicShaper::IsDisplayOrdered(shown));
    // Read right to left the sentence ends with its full stop: on screen that is the leftmost mark,
    // with the last placeholder next to it.
    EXPECT_EQ(shown.substr(0, 4), U".{1}");
    // A plain reversal of the characters would turn the placeholder into "}0{", which could no
    // longer be filled in.
    EXPECT_NE(score.find(" {0} "), std::string::npos);

    std::u32string voweled = engine::Unicode::Decode(manager->LoadKey("VOWELED"));
    EXPECT_EQ(voweled.substr(0, 4), U"\u061F{0}");
    // The vowel marks in the table must be gone from the shaped text.
    for (char32_t c : voweled)
        EXPECT_FALSE(engine::Unicode::IsArabicDiacritic(c)) << std::hex << static_cast<uint32_t>(c);

    // Other languages are left as written.
    manager->LoadLanguage(ELanguage::Hindi);
    // Hindi goes through the same lookup but keeps the order in which the table has it.
    EXPECT_EQ(manager->LoadKey("SCORE"), "अंक {0}");
}

TEST_F(LocalizationTest, LocalizeKeysReplacesMarkedWordsAndEndsWithASpace)
{
    WriteTable();
    struct Case {
        const char* Input;
        const char* Prefix;
        const char* Output;
    };
    // A key ends at a full stop, comma or tag, which stays in the text, whereas an underscore is
    // part of the key. A double space survives, and the result gets one space at its end even if
    // nothing was replaced. A marker with no key behind it simply disappears.
    const Case cases[] = {
        { "Say [loc]HELLO.", "[loc]", "Say Hello. " },
        { "[loc]HELLO, friend", "[loc]", "Hello, friend " },
        { "<color=red>[loc]HELLO</color>!", "[loc]", "<color=red>Hello</color>! " },
        { "plain  words", "[loc]", "plain  words " },
        { "#HELLO #ONLY_ENGLISH", "#", "Hello Only English " },
        { "[loc].", "[loc]", ". " },
    };
    for (const Case& c : cases)
        EXPECT_EQ(Manager()->LocalizeKeys(c.Input, c.Prefix), c.Output) << c.Input;
}

TEST_F(LocalizationTest, LanguageNamesReadAsTableHeadersWriteThem)
{
    EXPECT_EQ(MyLocalizationManager::LanguageName(ELanguage::Hungarian), "Hungarian");
    // Two enumerators stand for this language and both give the spelling used in table headers. In
    // the other direction, either spelling leads to Hungarian.
    EXPECT_EQ(MyLocalizationManager::LanguageName(ELanguage::Hugarian), "Hungarian");
    EXPECT_EQ(MyLocalizationManager::LanguageName(ELanguage::Hindi), "Hindi");
    EXPECT_EQ(MyLocalizationManager::LanguageName(ELanguage::None), "");
    EXPECT_EQ(MyLocalizationManager::LanguageFromName("Hugarian"), ELanguage::Hungarian);
    EXPECT_EQ(MyLocalizationManager::LanguageFromName("Latvian"), std::nullopt);
    // The numbers have gaps: 24 is unused although higher ones exist, and 43, Hindi, is directly
    // followed by an undefined 44. A range check would therefore not be enough for a stored
    // number.
    EXPECT_FALSE(MyLocalizationManager::IsDefined(24));
    EXPECT_FALSE(MyLocalizationManager::IsDefined(44));
    EXPECT_TRUE(MyLocalizationManager::IsDefined(43));
}

TEST_F(LocalizationTest, ASettingsAssetWithAnUnreadableFieldIsRejected)
{
    WriteTable();
    // One unreadable field rejects the whole asset. Config() is then null and the built-in
    // settings serve, which with an English device gives "Hello".
    WriteSettings("\"Mode\": \"SOMETIMES\"");
    EXPECT_EQ(Manager()->Config(), nullptr);
    EXPECT_TRUE(Logs.Contains("[MyLocalizationConfig] Load(): \"Configs/MyLocalizationConfig\" has an unreadable Mode \"SOMETIMES\""));
    EXPECT_EQ(Manager()->LoadKey("HELLO"), "Hello");
}
