/*
 * Tests the data manager's tables, results, stored counters and update reminder, and the asset
 * registry that supplies its tables. The data manager reads the tables when its instance is
 * created, so a test that swaps a table or the screen size calls DestroyInstance() and then asks
 * for Instance() again. The reminder tests depend on the scripted remote configuration, which a
 * derived fixture replaces. The registry tests build their own registries from JSON templates and
 * watch the log and the resource cache to see when a picture is loaded.
 */
#include "GameDataFixture.h"
#include "engine/Application.h"
#include "engine/PlayerPrefs.h"
#include "engine/Template.h"
#include "framework/MyLocalTime.h"
#include "services/ClientVersion.h"
#include "services/CloudManager.h"

using namespace Tandeo;
using engine::PlayerPrefs;

TEST_F(GameDataTest, TablesComeFromTheSceneByDeviceClass)
{
    DataManager& data = DataManager::Instance();
    EXPECT_EQ(data.NumChallengeLevel(), 1);
    EXPECT_EQ(data.GetChallengeLevel(1)->Rule, ELevelRule::Left);
    // Only the rows of id 21 in the fixture's item table go up to level 4.
    EXPECT_EQ(data.GetItemMaxLevel(EItemId::RocketG2License), 4);
    EXPECT_EQ(data.GetItem(EItemId::Stopwatch, 2)->Price, 20);
    EXPECT_EQ(data.GameMode, EGameMode::Classic);

    // At this size the next instance takes the tablet table, which has two levels where the phone
    // table has one.
    engine::Screen::SetSize(1600, 1200);
    data.DestroyInstance();
    // Instance() is called anew each time, because the reference taken above belongs to the
    // destroyed object.
    EXPECT_EQ(DataManager::Instance().NumChallengeLevel(), 2);
    EXPECT_EQ(DataManager::Instance().GetChallengeLevel(2)->Treasure, ETreasure::Small);
    EXPECT_EQ(DataManager::Instance().GetChallengeLevel(3), nullptr);
}

TEST_F(GameDataTest, MissingTablesAndBadRowsAreReportedNotFatal)
{
    // Both tables are changed before the instance is rebuilt; a living instance would not show the
    // change.
    Assets->Item = nullptr;
    Assets->ChallengePhone = Text(std::string(CHALLENGE_HEADER) + "1,Left,4,2,0,0,0,0,2,60,0,,\n2,Nowhere,4,2,0,0,0,0,2,60,0,,\n");
    DataManager::Instance().DestroyInstance();
    Logs.Clear();
    DataManager& data = DataManager::Instance();
    EXPECT_TRUE(Logs.Contains("[DataManager] DataManager(): AssetManager.Item is not set"));
    EXPECT_TRUE(Logs.Contains("[DataManager] DataManager(): challenge level \"2\" is skipped: \"Nowhere\" is no rule"));
    // The bad row is dropped alone: level 1 from the same table survives. Without an item table, a
    // maximum level reads as 0.
    EXPECT_EQ(data.NumChallengeLevel(), 1);
    EXPECT_EQ(data.GetItemMaxLevel(EItemId::Stopwatch), 0);
}

TEST_F(GameDataTest, GeneratedLevelsReportMisplacedBlocksAndResultsPayCoins)
{
    // Level 11 is a block level; nothing goes wrong, so no debug event is sent.
    DataManager::Instance().GetClassicLevel(11);
    for (const auto& event : Analytics->Events())
        EXPECT_EQ(event.find("_addBlock_error"), std::string::npos) << event;

    ResultModel result = DataManager::GetResult(EGameMode::Challenge, true, 1000, 40, 1, 0, 2);
    EXPECT_EQ(result.Money, 34);
    // GetResult() also pays the coins into the profile: the total of 1700 points gives 1700 / 50 =
    // 34.
    EXPECT_EQ(Profile().Money(), 34);
    EXPECT_EQ(DataManager::GetRewards(ETreasure::None).size(), 0u);
    EXPECT_EQ(DataManager::GetRewards(ETreasure::Medium).size(), 6u);
}

TEST_F(GameDataTest, BannerCountersAndStoreLinks)
{
    EXPECT_EQ(DataManager::GetInhouseAdsGlimmoraBannerLeft(), 100);
    EXPECT_EQ(DataManager::GetInhouseAdsPebblixBannerLeft(), 80);
    EXPECT_EQ(DataManager::GetInhouseAdsRunzelBannerLeft(), 80);
    EXPECT_EQ(DataManager::GetInhouseAdsBomvikBannerLeft(), 100);
    EXPECT_EQ(DataManager::GetInhouseAdsVorlundBannerLeft(), 120);
    // The setter writes straight to the player preferences, where the value can be read under its
    // key.
    DataManager::SetInhouseAdsRunzelBannerLeft(3);
    EXPECT_EQ(PlayerPrefs::GetInt("inhouse_ads_runzel_banner"), 3);
    EXPECT_EQ(DataManager::GetStoreUrl(), "https://play.google.com/store/apps/details?id=" + engine::Application::Identifier());
    EXPECT_NE(DataManager::GetStoreUrl_Runzel().find("quenby"), std::string::npos);
    EXPECT_EQ(DataManager::GetClientVersion(), ClientVersion::Parse(engine::Application::Version()));
}

TEST_F(GameDataTest, UpToDateClientIsNeverReminded)
{
    EXPECT_FALSE(DataManager::IsRemindUpdateVersion());
    // No target time may be stored either, since one is written only when a reminder is given.
    EXPECT_FALSE(PlayerPrefs::HasKey("RemindUpdateVersionTargetTimestamp"));
}

// Runs the same fixture with an online configuration that demands a newer client. SetUp() of the
// base calls CloudScript() virtually, so overriding it is enough.
class OutdatedClientTest : public GameDataTest {
protected:
    Remote::Script CloudScript() const override
    {
        // A remote minimum of 2.3.4: above this build's version.
        return Server(R"({"min_store_ver": 2003004, "min_ads_ver": 1, "reopen_ads_min_second": 30, "reopen_ads_min_level": 3,
            "reopen_ads_20_offset_second": 40, "reopen_ads_50_offset_second": 50, "reopen_ads_100_offset_second": 60,
            "banner_id": "b", "banner_id_medium": "bm", "banner_id_high": "bh", "interstitial_id_mid": "im", "interstitial_id_high": "ih",
            "rewarded_id_mid": "rm", "rewarded_id_high": "rh", "app_open_id_high": "oh"})",
            R"({"interstitial_offset_millisecond": 120000, "interstitial_delay_millisecond_by_rewarded": 5000, "first_gift_second": 60,
            "gift_second": 900, "extra_time_classic_streak": 2, "extra_time_challenge_streak": 3})");
    }
};

TEST_F(OutdatedClientTest, RemindedOnceADay)
{
    // Fetched values have to be saved first, because the reminder compares the client with the
    // stored minimum version.
    CloudManager::CheckAndSaveRemoteConfig();
    ASSERT_LT(DataManager::GetClientVersion(), CloudManager::GetRemoteConfigMinStoreVersion());
    EXPECT_TRUE(DataManager::IsRemindUpdateVersion());
    // The first call stored a target one day ahead, so the second one stays quiet until then.
    EXPECT_FALSE(DataManager::IsRemindUpdateVersion());
    const int64_t target = std::stoll(PlayerPrefs::GetString("RemindUpdateVersionTargetTimestamp"));
    // The target is in milliseconds: 24 x 60 x 60 x 1000 = 86400000. One minute of slack covers
    // the time between the two clock readings.
    EXPECT_NEAR(static_cast<double>(target - MyClasses::MyLocalTime::CurrentUnixTime()), 86400000.0, 60000.0);

    // A target that does not parse, or lies beyond a day ahead, counts as none.
    for (const char* edited : { "tomorrow", "99999999999999999" }) {
        PlayerPrefs::SetString("RemindUpdateVersionTargetTimestamp", edited);
        EXPECT_TRUE(DataManager::IsRemindUpdateVersion()) << edited;
    }
    // A target of 0 is long past, so a reminder is due again.
    PlayerPrefs::SetString("RemindUpdateVersionTargetTimestamp", "0");
    EXPECT_TRUE(DataManager::IsRemindUpdateVersion());
}

// The play screen's pictures cost the start-up nothing: they load when first read, once, and a
// copy of the registry shares them.
TEST_F(GameDataTest, PiecePicturesLoadWhenFirstRead)
{
    engine::Template source;
    source.Root = nlohmann::json::parse(R"({"name": "Assets", "components": [{"type": "Tandeo::AssetManager",
        "SpritePieces": ["Sprites/Gui/Knob", "Sprites/Missing/None", ""], "SpritePieceBackground": "Sprites/Gui/Spinner"}]})");
    // Pictures cached by earlier code would spoil the count of 0 expected below.
    engine::Resources::ClearCache();
    Logs.Clear();
    auto* assets = engine::Instantiate(source)->GetComponent<AssetManager>();
    ASSERT_TRUE(assets);
    // Copied before anything is read, so a picture loaded later through one registry has to be
    // found by the other.
    auto* again = engine::Instantiate(assets);
    EXPECT_EQ(engine::Resources::CachedCount(), 0u) << "nothing decoded before it is shown";
    // The path can be read without loading the picture, even when no such file exists.
    EXPECT_EQ(assets->SpritePieces[1].Path(), "Sprites/Missing/None");

    auto knob = assets->SpritePieces[0].Get();
    ASSERT_TRUE(knob);
    EXPECT_GT(knob->Width, 0);
    EXPECT_EQ(again->SpritePieces[0], knob);
    EXPECT_EQ(again->GetSpritePieceBackground(false), assets->GetSpritePieceBackground(false));
    EXPECT_NE(assets->GetSpritePieceBackground(false), nullptr);
    // The template names no fixed background, so asking for that one gives null.
    EXPECT_EQ(assets->GetSpritePieceBackground(true), nullptr);
    EXPECT_EQ(assets->SpritePieces[2], nullptr);
    EXPECT_FALSE(Logs.Contains("Could not find file"));
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(again->SpritePieces[1], nullptr);
    // The missing picture was read twice but is reported once, so a failed load is remembered and
    // not tried again.
    EXPECT_EQ(Logs.Count("Could not find file \"Sprites/Missing/None\""), 1);
}

TEST_F(GameDataTest, AssetFieldsAreSetByTemplates)
{
    engine::Template source;
    source.Root = nlohmann::json::parse(R"({"name": "Assets", "components": [{"type": "Tandeo::AssetManager",
        "ChallengePhone": "Configs/challenge_phone", "Item": "Configs/item", "SpritePieces": ["Sprites/Missing/None"]}]})");
    Logs.Clear();
    engine::GameObject* copy = engine::Instantiate(source);
    auto* assets = copy->GetComponent<AssetManager>();
    ASSERT_TRUE(assets);
    ASSERT_TRUE(assets->ChallengePhone);
    EXPECT_NE(assets->ChallengePhone->Text.find("Level,Rule"), std::string::npos);
    ASSERT_TRUE(assets->Item);
    ASSERT_EQ(assets->SpritePieces.size(), 1u);
    // This read triggers the load, so it has to come before the log check on the next line.
    EXPECT_EQ(assets->SpritePieces[0], nullptr);
    EXPECT_TRUE(Logs.Contains("Could not find file \"Sprites/Missing/None\""));
    EXPECT_EQ(assets->GetTreasuryBoxTemplate(ETreasure::None), nullptr);

    // A copy of the live object keeps the same assets.
    auto* again = engine::Instantiate(assets);
    // Pointer equality shows that the copy shares the text asset and does not load a second one.
    EXPECT_EQ(again->ChallengePhone, assets->ChallengePhone);
    EXPECT_EQ(again->SpritePieces.size(), 1u);
}
