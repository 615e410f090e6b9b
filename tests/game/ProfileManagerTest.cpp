/*
 * Drives the player profile from both ends: values go in through its setters and record calls and
 * come out through its getters, while the raw PlayerPrefs entries and the Property values show
 * what was written beside them. Some tests fill the preferences first and read the profile
 * afterwards, which covers stored data that the setters would have bounded. The fixture supplies
 * Profile(), Property(), Services, Logs and Step(). Within a test the state builds up, so a later
 * block often starts from the values an earlier one left behind.
 */
#include "GameDataFixture.h"
#include "engine/PlayerPrefs.h"
#include "framework/MyEncryptedNumber.h"
#include "framework/MyLocalTime.h"

using namespace Tandeo;
using engine::PlayerPrefs;
using MyClasses::MyEncryptedNumber;

TEST_F(GameDataTest, FreshProfileReadsItsDefaults)
{
    ProfileManager& p = Profile();
    EXPECT_TRUE(p.IsHint());
    EXPECT_TRUE(p.IsNotification());
    EXPECT_TRUE(p.IsLoadProfileFromAchievement());
    EXPECT_FALSE(p.IsNoAds());
    EXPECT_FALSE(p.IsHoliday());
    EXPECT_EQ(p.Money(), 0);
    // Level 1 means nothing has been won yet: the stored level is one past the last one won, as
    // the victory test shows with 5 becoming 6.
    EXPECT_EQ(p.ClassicLevel(), 1);
    EXPECT_EQ(p.SurvivalLevel(), 1);
    EXPECT_EQ(p.ChallengeLevel(), 1);
    EXPECT_EQ(p.HighestLevel(), 1);
    EXPECT_EQ(p.CountWatchExtraMoney(), 1);
    EXPECT_EQ(p.ShowNormalRulePopup(), 2);
    EXPECT_EQ(p.ShowLockRulePopup(), 2);
    EXPECT_EQ(p.TutorialBuyStopwatch(), 1);
    EXPECT_EQ(p.OfferRating(), 0);
    EXPECT_EQ(p.FreeGiftTimestamp(), 0);
    EXPECT_EQ(p.LastShowReOpenAdsTimestamp(), 0);
    EXPECT_EQ(p.Stopwatch(), 0);
    EXPECT_FALSE(p.LoadGame(EGameMode::Classic));
}

TEST_F(GameDataTest, ValuesAreStoredUnderTheirKeysScrambledWhereCounted)
{
    ProfileManager& p = Profile();
    // Flags and the rating are stored as plain integers, while money, levels, play counts and
    // items go through EncryptInt first.
    p.SetIsNoAds(true);
    p.SetIsHint(false);
    p.SetOfferRating(999);
    p.SetMoney(1234);
    // 0 is under the floor of 1 for levels, so both the preference and the property are expected
    // to hold 1.
    p.SetClassicLevel(0);
    p.SetChallengeNumberOfTimePlayed(7);
    // A timestamp in milliseconds does not fit a 32-bit integer, whose largest value is
    // 2147483647, so it is kept as a decimal string.
    p.SetFreeGiftTimestamp(1700000000123);
    p.SetItem(EItemId::HourglassLicense, 2);
    EXPECT_EQ(PlayerPrefs::GetInt("NoAds"), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("Hint"), 0);
    EXPECT_FALSE(p.IsHint());
    EXPECT_EQ(PlayerPrefs::GetInt("OfferRating"), 999);
    EXPECT_EQ(PlayerPrefs::GetInt("Money"), MyEncryptedNumber::EncryptInt(1234));
    EXPECT_EQ(PlayerPrefs::GetInt("ClassicHighestLevel"), MyEncryptedNumber::EncryptInt(1));
    EXPECT_EQ(PlayerPrefs::GetInt("ChallengeNumberOfTimePlayed"), MyEncryptedNumber::EncryptInt(7));
    EXPECT_EQ(PlayerPrefs::GetString("NewFreeGiftTimestamp"), "1700000000123");
    EXPECT_EQ(PlayerPrefs::GetInt("HourglassLicense"), MyEncryptedNumber::EncryptInt(2));
    // Properties carry the plain number even where the preference is scrambled, and their names
    // can differ from the keys: ClassicLevel here, ClassicHighestLevel there.
    EXPECT_EQ(Property("Money"), "1234");
    EXPECT_EQ(Property("ClassicLevel"), "1");
    EXPECT_EQ(Property("ChallengeNumPlay"), "7");
    EXPECT_EQ(Property("ItemHourglassLicense"), "2");
}

TEST_F(GameDataTest, CoinsStayBetweenNoneAndTheCap)
{
    ProfileManager& p = Profile();
    // 999799 plus 500 would be 1000299, so the sum is cut to 999999, and the property carries the
    // cut value.
    p.SetMoney(ProfileManager::MAX_MONEY - 200);
    p.AddMoney(500);
    EXPECT_EQ(p.Money(), 999999);
    EXPECT_EQ(Property("Money"), "999999");
    p.SetMoney(50);
    // 50 minus 100 stops at 0, and that 0 is stored in scrambled form like other amounts.
    p.AddMoney(-100);
    EXPECT_EQ(p.Money(), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("Money"), MyEncryptedNumber::EncryptInt(0));
}

TEST_F(GameDataTest, ItemsAreBoundedByTheItemTable)
{
    ProfileManager& p = Profile();
    p.SetItem(EItemId::Stopwatch, 7);
    EXPECT_EQ(p.Stopwatch(), 3);
    EXPECT_EQ(Property("ItemStopwatch"), "3");
    p.SetRocketG2License(2);
    // 2 plus 5 is cut to the highest level in the table, 4, and taking 9 away from that stops at
    // 0.
    p.AddItem(EItemId::RocketG2License, 5);
    EXPECT_EQ(p.RocketG2License(), 4);
    p.AddItem(EItemId::RocketG2License, -9);
    EXPECT_EQ(p.GetItem(EItemId::RocketG2License), 0);
    p.AddItem(EItemId::RocketG2, 1);
    EXPECT_EQ(p.RocketG2(), 1);
    // An id without rows allows nothing but 0.
    p.SetItem(EItemId::RocketB1, 4);
    EXPECT_EQ(p.RocketB1(), 0);
    EXPECT_EQ(p.GetItem(EItemId::None), 0);
    // A reward with the id None stands for coins in the reward view, but AddItem does not treat it
    // so: the 100 reaches neither the money nor a stored key.
    p.AddItem(EItemId::None, 100);
    EXPECT_FALSE(PlayerPrefs::HasKey("None"));
    EXPECT_EQ(p.Money(), 0);
}

TEST_F(GameDataTest, EditedValuesReadAsDefaultsOrClamped)
{
    // Scrambling the bad values properly lets them decode to exactly these numbers, so it is the
    // range check on reading that must catch them.
    auto scrambled = [](const char* key, int value) { PlayerPrefs::SetInt(key, MyEncryptedNumber::EncryptInt(value)); };
    scrambled("Stopwatch", 50);
    scrambled("Money", 5'000'000);
    scrambled("ClassicHighestLevel", -3);
    scrambled("SurvivalHighestLevel", 2'000'000'000);
    scrambled("ClassicNumberOfTimePlayed", -8);
    scrambled("CountWatchExtraMoney", -1);
    // Decoding a plain 12345 gives a number this test does not predict, so the checks below ask
    // just for a level within the valid range.
    PlayerPrefs::SetInt("ChallengeLevel", 12345); // written without the scramble
    // 5 is neither 0 nor 1 and reads as false, although the default of this flag is true.
    PlayerPrefs::SetInt("Hint", 5);
    // A negative popup count falls back to its default of 2 and is not clamped to 0.
    PlayerPrefs::SetInt("ShowLockRulePopup", -4);
    PlayerPrefs::SetString("NewFreeGiftTimestamp", "soon");
    // 400 days in milliseconds is 34560000000, which needs the 64-bit literal. A time that far
    // ahead reads as 0, just like the text that is no number.
    PlayerPrefs::SetString("LastShowReOpenAdsTimestamp", std::to_string(MyClasses::MyLocalTime::CurrentUnixTime() + 400LL * 86400000));
    ProfileManager& p = Profile();
    EXPECT_EQ(p.Stopwatch(), 3);
    EXPECT_EQ(p.Money(), 999999);
    EXPECT_EQ(p.ClassicLevel(), 1);
    EXPECT_EQ(p.SurvivalLevel(), ProfileManager::MAX_LEVEL);
    EXPECT_GE(p.ChallengeLevel(), 1);
    EXPECT_LE(p.ChallengeLevel(), ProfileManager::MAX_LEVEL);
    EXPECT_EQ(p.ClassicNumberOfTimePlayed(), 0);
    EXPECT_EQ(p.CountWatchExtraMoney(), 1);
    EXPECT_FALSE(p.IsHint());
    EXPECT_EQ(p.ShowLockRulePopup(), 2);
    EXPECT_EQ(p.FreeGiftTimestamp(), 0);
    EXPECT_EQ(p.LastShowReOpenAdsTimestamp(), 0);
}

TEST_F(GameDataTest, VictoriesRaiseLevelsAndPostThem)
{
    ProfileManager& p = Profile();
    p.SetClassicLevel(9);
    p.SetClassicCurrentDefeatStreak(3);
    // Forgets the calls made so far, so that the list compared below holds those of the victory
    // alone.
    Services->ClearCalls();
    // Winning level 5 with 9 stored is a replay: the level stays and nothing is posted, but the
    // defeat streak of 3 still ends.
    p.RecordVictory(EGameMode::Classic, 5, 0);
    EXPECT_EQ(p.ClassicLevel(), 9);
    EXPECT_EQ(p.ClassicCurrentDefeatStreak(), 0);
    EXPECT_TRUE(Services->Calls().empty());

    p.SetClassicLevel(5);
    Services->ClearCalls();
    p.RecordVictory(EGameMode::Classic, 5, 0);
    EXPECT_EQ(p.ClassicLevel(), 6);
    EXPECT_EQ(Property("ClassicLevel"), "6");
    // The comparison covers order as well as content. The score is the level just won, 5, and not
    // the new stored level 6.
    EXPECT_EQ(Services->Calls(), (std::vector<std::string> { "ReportScore placeholder.leaderboard_classic 5",
                                      "UnlockAchievement placeholder.achievement_classic_1", "UnlockAchievement placeholder.achievement_classic_2",
                                      "UnlockAchievement placeholder.achievement_classic_4", "UnlockAchievement placeholder.achievement_classic_6" }));

    p.SetSurvivalLevel(10);
    p.RecordVictory(EGameMode::Survival, 0, 3);
    EXPECT_EQ(p.SurvivalLevel(), 10);
    // A challenge victory moves the level up from 1 to 2 although both numbers passed are 0.
    p.RecordVictory(EGameMode::Challenge, 0, 0);
    EXPECT_EQ(p.ChallengeLevel(), 2);

    // The survival defeat adds to neither streak checked below. Classic starts from the 0 left by
    // its victories and reaches 1.
    p.RecordDefeat(EGameMode::Survival);
    p.RecordDefeat(EGameMode::Classic);
    p.RecordDefeat(EGameMode::Challenge);
    p.RecordDefeat(EGameMode::Challenge);
    EXPECT_EQ(p.ClassicCurrentDefeatStreak(), 1);
    EXPECT_EQ(p.ChallengeCurrentDefeatStreak(), 2);
    p.RecordPlay(EGameMode::Survival);
    EXPECT_EQ(p.SurvivalNumberOfTimePlayed(), 1);
    EXPECT_EQ(Property("SurvivalNumPlay"), "1");
}

TEST_F(GameDataTest, StoredAtOnceMeansSavedWithTheFrame)
{
    Profile().SetMoney(77);
    Profile().SetClassicNumberOfTimePlayed(3);
    // The frame step writes out the waiting coin change. Reopening the file afterwards drops what
    // was held just in memory, so the getters show what was really saved.
    Step();
    const auto file = PlayerPrefs::File();
    PlayerPrefs::Close();
    PlayerPrefs::Open(file);
    EXPECT_EQ(Profile().Money(), 77);
    // Play counts wait for the next save of another value; here the flushed coins took them along.
    EXPECT_EQ(Profile().ClassicNumberOfTimePlayed(), 3);

    // With no other value changed in this frame, neither the step nor Close() writes the count,
    // and reopening reads the default 0 instead of 4.
    Profile().SetSurvivalNumberOfTimePlayed(4);
    Step();
    PlayerPrefs::Close();
    PlayerPrefs::Open(file);
    EXPECT_EQ(Profile().SurvivalNumberOfTimePlayed(), 0);
}

TEST_F(GameDataTest, SavedGamesPerModeAndMalformedOnesCleared)
{
    ProfileManager& p = Profile();
    GameSaveModel save;
    save.Mode = EGameMode::Survival;
    save.Level = 3;
    save.Rule = ELevelRule::Up;
    save.PieceIdsExcludeBlock = { { 1, 1 }, { 0, 0 } };
    save.CountExtraTimeVideo = 0;
    p.SaveGame(EGameMode::Survival, save);
    // The save still says Survival inside; the slot is chosen by the argument and not by the Mode
    // field.
    p.SaveGame(EGameMode::Classic, save);
    // 5 is no known mode: saving under it has no slot to go to, and loading it gives nothing.
    p.SaveGame(static_cast<EGameMode>(5), save);
    ASSERT_TRUE(p.LoadGame(EGameMode::Survival));
    EXPECT_EQ(p.SurvivalSave()->PieceIdsExcludeBlock, save.PieceIdsExcludeBlock);
    EXPECT_FALSE(p.LoadGame(static_cast<EGameMode>(5)));

    p.SaveGame(EGameMode::Survival, std::nullopt);
    EXPECT_FALSE(p.LoadGame(EGameMode::Survival));
    EXPECT_TRUE(p.LoadGame(EGameMode::Classic));

    p.SetMoney(40);
    // This is well-formed JSON, so it is the content that fails to make a saved game and not the
    // syntax.
    PlayerPrefs::SetString("ChallengeSave", R"({"m":"2","l":"1","r":"0","s":"0","mt":"60","rt":"-4","nh":"0","nb1":"0","ng2":"0","p":"1 1"})");
    Logs.Clear();
    EXPECT_FALSE(p.ChallengeSave());
    EXPECT_EQ(Logs.Count("[ProfileManager] LoadGame(): the saved game under \"ChallengeSave\" is unreadable and is cleared"), 1);
    // Getting an empty string back instead of the fallback "x" shows that the key remains and just
    // its text is cleared.
    EXPECT_EQ(PlayerPrefs::GetString("ChallengeSave", "x"), "");
    // An empty entry counts as no saved game, so the second load adds no log line and the total
    // stays at one.
    EXPECT_FALSE(p.ChallengeSave());
    EXPECT_EQ(Logs.Lines().size(), 1u);
    EXPECT_EQ(p.Money(), 40);
    EXPECT_TRUE(p.LoadGame(EGameMode::Classic));
}
