/*
 * Stores the player's settings, progress, money, items and saved games in PlayerPrefs and copies
 * part of them to the cloud. Most reads go through a helper that turns a damaged or out-of-range
 * number into a usable one. Money, levels, items and play counts are stored scrambled, so a key
 * written that way must also be read that way. Many setters mirror the value, write it and ask for
 * a save at the end of the frame; some only write it. The Record methods turn one play, victory or
 * defeat into changes of level, streak and play count.
 */
#include "game/ProfileManager.h"

#include "engine/App.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "framework/MyEncryptedNumber.h"
#include "framework/MyLocalTime.h"
#include "game/DataManager.h"
#include "game/NumberText.h"
#include "services/CloudManager.h"
#include "services/GameServicesManager.h"

#include <algorithm>
#include <climits>

namespace Tandeo {

namespace {

using engine::PlayerPrefs;
using MyClasses::MyEncryptedNumber;

constexpr const char* LOG_CLASS = "[ProfileManager] ";
constexpr int MAX_COUNT = INT_MAX;

void Flush() { PlayerPrefs::SaveAtEndOfFrame(); }

// Only a stored 1 counts as true. Another number, such as 2, reads as false even where the default
// is true.
bool ReadFlag(const char* key, bool defaultValue) { return PlayerPrefs::GetInt(key, defaultValue ? 1 : 0) == 1; }

void WriteFlag(const char* key, bool value)
{
    PlayerPrefs::SetInt(key, value ? 1 : 0);
    Flush();
}

// A plain counter; a stored value outside [min, max] reads as the default.
int ReadCounter(const char* key, int defaultValue, int min, int max)
{
    const int value = PlayerPrefs::GetInt(key, defaultValue);
    return value < min || value > max ? defaultValue : value;
}

void WriteCounter(const char* key, int value)
{
    PlayerPrefs::SetInt(key, value);
    Flush();
}

int ReadScrambledRaw(const char* key, int defaultValue)
{
    // The default is scrambled first because the result is always unscrambled: a missing key then
    // comes out as the plain default.
    return MyEncryptedNumber::DecryptInt(PlayerPrefs::GetInt(key, MyEncryptedNumber::EncryptInt(defaultValue)));
}

// A scrambled int; outside [min, max] it reads as the default.
int ReadScrambled(const char* key, int defaultValue, int min, int max)
{
    const int value = ReadScrambledRaw(key, defaultValue);
    // The default may differ from the nearest bound: a stored -5 for a counter with default 1 and
    // minimum 0 reads as 1, where ReadScrambledClamped would give 0.
    return value < min || value > max ? defaultValue : value;
}

// A scrambled int brought back into [min, max] where the setter bounds it the same way.
int ReadScrambledClamped(const char* key, int defaultValue, int min, int max)
{
    const int value = ReadScrambledRaw(key, defaultValue);
    return std::clamp(value, min, max);
}

// Writes without asking for a save; a caller that wants one calls Flush itself.
void WriteScrambled(const char* key, int value) { PlayerPrefs::SetInt(key, MyEncryptedNumber::EncryptInt(value)); }

int64_t ReadTimestamp(const char* key)
{
    auto value = ParseInt64(PlayerPrefs::GetString(key, "0"));
    // A stored time may lie ahead of the clock by at most this allowance. One farther ahead, as
    // after the clock was turned back a long way, reads as 0 and so cannot block a wait until that
    // date.
    const int64_t latest = MyClasses::MyLocalTime::CurrentUnixTime() + ProfileManager::MAX_TIMESTAMP_AHEAD;
    // The parsed value is tested for presence before it is read, so text that is not a whole
    // number also gives 0.
    return value && *value >= 0 && *value <= latest ? *value : 0;
}

void WriteTimestamp(const char* key, int64_t timestamp) { PlayerPrefs::SetString(key, std::to_string(timestamp)); }

// Adds in 64 bits and then clamps, since signed int overflow is undefined: INT_MAX plus 1 stays
// INT_MAX.
int Sum(int a, int b) { return static_cast<int>(std::clamp<int64_t>(static_cast<int64_t>(a) + b, INT_MIN, INT_MAX)); }

const char* ItemKey(EItemId id)
{
    switch (id) {
    case EItemId::Stopwatch: return "Stopwatch";
    case EItemId::HourglassLicense: return "HourglassLicense";
    case EItemId::Hourglass: return "Hourglass";
    case EItemId::RocketB1License: return "RocketB1License";
    case EItemId::RocketB1: return "RocketB1";
    case EItemId::RocketG2License: return "RocketG2License";
    case EItemId::RocketG2: return "RocketG2";
    // An id without a key gives null, which GetItem reads as a quantity of 0 and SetItem as
    // nothing to do.
    default: return nullptr;
    }
}

// Has to cover the same ids as ItemKey; an item added only there would be stored on the device but
// not copied to the cloud.
void MirrorItem(EItemId id, int value)
{
    switch (id) {
    case EItemId::Stopwatch: return CloudManager::SetStopwatch(value);
    case EItemId::HourglassLicense: return CloudManager::SetHourglassLicense(value);
    case EItemId::Hourglass: return CloudManager::SetHourglass(value);
    case EItemId::RocketB1License: return CloudManager::SetRocketB1License(value);
    case EItemId::RocketB1: return CloudManager::SetRocketB1(value);
    case EItemId::RocketG2License: return CloudManager::SetRocketG2License(value);
    case EItemId::RocketG2: return CloudManager::SetRocketG2(value);
    default: return;
    }
}

const char* SaveKey(EGameMode mode)
{
    switch (mode) {
    case EGameMode::Classic: return "ClassicSave";
    case EGameMode::Survival: return "SurvivalSave";
    case EGameMode::Challenge: return "ChallengeSave";
    }
    // Reached only by a value outside the enum, for which LoadGame finds no game and SaveGame
    // writes nothing.
    return nullptr;
}

int ReadLevel(const char* key) { return ReadScrambledClamped(key, 1, 1, ProfileManager::MAX_LEVEL); }

// Levels below 2 are stored as 1.
int StoreLevel(const char* key, int value, void (*mirror)(int))
{
    // Only the low end is bounded on writing; ReadLevel brings a level above MAX_LEVEL down when
    // it is read.
    const int level = value < 2 ? 1 : value;
    mirror(level);
    WriteScrambled(key, level);
    Flush();
    return level;
}

} // namespace

ProfileManager::ProfileManager()
{
    // Passes functions instead of numbers, so a level is read when it is asked for and not fixed
    // at startup. They are matched by position and have the same shape, so two swapped entries
    // would still compile and report the wrong mode's level.
    GameServicesManager::SetProfileLevels({
        [] { return ProfileManager::Instance().ClassicLevel(); },
        [] { return ProfileManager::Instance().SurvivalLevel(); },
        [] { return ProfileManager::Instance().ChallengeLevel(); },
    });
    // Order matters here too: the stopwatch comes first, then the hourglass, B1 and G2 licenses.
    GameServicesManager::SetProfileItems({
        [] { return ProfileManager::Instance().Stopwatch(); },
        [] { return ProfileManager::Instance().HourglassLicense(); },
        [] { return ProfileManager::Instance().RocketB1License(); },
        [] { return ProfileManager::Instance().RocketG2License(); },
    });
}

bool ProfileManager::IsNoAds() const { return ReadFlag("NoAds", false); }
void ProfileManager::SetIsNoAds(bool value) { WriteFlag("NoAds", value); }
bool ProfileManager::IsLoadProfileFromAchievement() const { return ReadFlag("IsLoadProfileFromAchievement", true); }
void ProfileManager::SetIsLoadProfileFromAchievement(bool value) { WriteFlag("IsLoadProfileFromAchievement", value); }

bool ProfileManager::IsHint()
{
    // -1 marks a switch not read yet, so the stored value is normally fetched once and then served
    // from _hint.
    if (_hint == -1)
        _hint = PlayerPrefs::GetInt("Hint", 1);
    return _hint == 1;
}

void ProfileManager::SetIsHint(bool value)
{
    // The cached copy has to change together with the stored flag, or IsHint would go on answering
    // with the old value.
    _hint = value ? 1 : 0;
    WriteFlag("Hint", value);
}

bool ProfileManager::IsNotification() const { return ReadFlag("Notification", true); }
void ProfileManager::SetIsNotification(bool value) { WriteFlag("Notification", value); }

int ProfileManager::TutorialBuyStopwatch() const { return ReadCounter("TutorialBuyStopwatch", 1, 0, MAX_COUNT); }
void ProfileManager::SetTutorialBuyStopwatch(int value) { WriteCounter("TutorialBuyStopwatch", value); }
int ProfileManager::OfferRating() const { return ReadCounter("OfferRating", 0, 0, MAX_COUNT); }
void ProfileManager::SetOfferRating(int value) { WriteCounter("OfferRating", value); }
int ProfileManager::ShowNormalRulePopup() const { return ReadCounter("ShowNormalRulePopup", 2, 0, MAX_COUNT); }
void ProfileManager::SetShowNormalRulePopup(int value) { WriteCounter("ShowNormalRulePopup", value); }
int ProfileManager::ShowLockRulePopup() const { return ReadCounter("ShowLockRulePopup", 2, 0, MAX_COUNT); }
void ProfileManager::SetShowLockRulePopup(int value) { WriteCounter("ShowLockRulePopup", value); }

int ProfileManager::CountWatchExtraMoney() const { return ReadScrambled("CountWatchExtraMoney", 1, 0, MAX_COUNT); }

void ProfileManager::SetCountWatchExtraMoney(int value)
{
    CloudManager::SetExtraMoneyQuantity(value);
    WriteScrambled("CountWatchExtraMoney", value);
    Flush();
}

int ProfileManager::Money() const { return ReadScrambledClamped("Money", 0, 0, MAX_MONEY); }

void ProfileManager::SetMoney(int value)
{
    // Only the upper end is capped here. A negative amount is stored as it is, and Money() shows
    // it as 0; AddMoney depends on this.
    const int money = std::min(value, MAX_MONEY);
    CloudManager::SetMoney(money);
    WriteScrambled("Money", money);
    Flush();
}

void ProfileManager::AddMoney(int money)
{
    SetMoney(Sum(Money(), money));
    // Reads the raw number because Money() would hide a debt as 0. With 50 in hand, adding -80
    // stores -30, which this test finds and replaces with 0. Left in place, the debt would swallow
    // part of what another raw read-and-add earned.
    if (ReadScrambledRaw("Money", 0) < 0)
        SetMoney(0);
}

int ProfileManager::FreeGiftQuantity() const { return ReadScrambled("FreeGiftQuantity", 0, 0, MAX_COUNT); }

void ProfileManager::SetFreeGiftQuantity(int value)
{
    CloudManager::SetFreeGiftQuantity(value);
    WriteScrambled("FreeGiftQuantity", value);
    Flush();
}

int64_t ProfileManager::FreeGiftTimestamp() const { return ReadTimestamp("NewFreeGiftTimestamp"); }
// Sets the time without asking for a save, unlike SetLastShowReOpenAdsTimestamp.
void ProfileManager::SetFreeGiftTimestamp(int64_t timestamp) { WriteTimestamp("NewFreeGiftTimestamp", timestamp); }
int64_t ProfileManager::LastShowReOpenAdsTimestamp() const { return ReadTimestamp("LastShowReOpenAdsTimestamp"); }

void ProfileManager::SetLastShowReOpenAdsTimestamp(int64_t timestamp)
{
    WriteTimestamp("LastShowReOpenAdsTimestamp", timestamp);
    Flush();
}

int ProfileManager::ClassicLevel() const { return ReadLevel("ClassicHighestLevel"); }

void ProfileManager::SetClassicLevel(int value)
{
    // The level is stored before the two posts, which receive no level as an argument, so a post
    // that reads it back finds the new one. The value replaces the old level even when it is
    // lower; the comparison is made in RecordVictory.
    StoreLevel("ClassicHighestLevel", value, CloudManager::SetClassicLevel);
    GameServicesManager::PostLeaderboardClassic();
    GameServicesManager::PostAchievementClassic();
}

int ProfileManager::SurvivalLevel() const { return ReadLevel("SurvivalHighestLevel"); }

void ProfileManager::SetSurvivalLevel(int value)
{
    StoreLevel("SurvivalHighestLevel", value, CloudManager::SetSurvivalLevel);
    GameServicesManager::PostLeaderboardSurvival();
    GameServicesManager::PostAchievementSurvival();
}

int ProfileManager::ChallengeLevel() const { return ReadLevel("ChallengeLevel"); }

void ProfileManager::SetChallengeLevel(int value)
{
    StoreLevel("ChallengeLevel", value, CloudManager::SetChallengeLevel);
    GameServicesManager::PostLeaderboardChallenge();
    GameServicesManager::PostAchievementChallenge();
}

int ProfileManager::HighestLevel() const { return std::max({ ChallengeLevel(), ClassicLevel(), SurvivalLevel() }); }

int ProfileManager::GetLevel(EGameMode mode) const
{
    switch (mode) {
    case EGameMode::Survival: return SurvivalLevel();
    case EGameMode::Challenge: return ChallengeLevel();
    // A mode outside the enum is treated as Classic.
    default: return ClassicLevel();
    }
}

int ProfileManager::GetItem(EItemId id) const
{
    const char* key = ItemKey(id);
    if (!key)
        return 0;
    // The limit comes from the item data at each read, so when that limit is lowered, a larger
    // stored quantity reads as the new maximum.
    return ReadScrambledClamped(key, 0, 0, DataManager::Instance().GetItemMaxLevel(id));
}

void ProfileManager::SetItem(EItemId id, int quantity)
{
    const char* key = ItemKey(id);
    if (!key)
        return;
    // Clamped before both writes, so the cloud and the device receive the same quantity.
    const int value = std::clamp(quantity, 0, DataManager::Instance().GetItemMaxLevel(id));
    MirrorItem(id, value);
    WriteScrambled(key, value);
    Flush();
}

// A negative quantity uses items up, and SetItem stops at 0: 2 in stock and -3 added leaves 0.
void ProfileManager::AddItem(EItemId id, int quantity) { SetItem(id, Sum(GetItem(id), quantity)); }

int ProfileManager::ClassicNumberOfTimePlayed() const { return ReadScrambled("ClassicNumberOfTimePlayed", 0, 0, MAX_COUNT); }

void ProfileManager::SetClassicNumberOfTimePlayed(int value)
{
    // The play counts are mirrored and written without a flush, in contrast to the level setters.
    CloudManager::SetClassicNumberOfTimePlayed(value);
    WriteScrambled("ClassicNumberOfTimePlayed", value);
}

int ProfileManager::SurvivalNumberOfTimePlayed() const { return ReadScrambled("SurvivalNumberOfTimePlayed", 0, 0, MAX_COUNT); }

void ProfileManager::SetSurvivalNumberOfTimePlayed(int value)
{
    CloudManager::SetSurvivalNumberOfTimePlayed(value);
    WriteScrambled("SurvivalNumberOfTimePlayed", value);
}

int ProfileManager::ChallengeNumberOfTimePlayed() const { return ReadScrambled("ChallengeNumberOfTimePlayed", 0, 0, MAX_COUNT); }

void ProfileManager::SetChallengeNumberOfTimePlayed(int value)
{
    CloudManager::SetChallengeNumberOfTimePlayed(value);
    WriteScrambled("ChallengeNumberOfTimePlayed", value);
}

int ProfileManager::ClassicCurrentDefeatStreak() const { return ReadScrambled("ClassicCurrentDefeatStreak", 0, 0, MAX_COUNT); }
// Defeat streaks stay on the device: no cloud copy is made of them.
void ProfileManager::SetClassicCurrentDefeatStreak(int value) { WriteScrambled("ClassicCurrentDefeatStreak", value); }
int ProfileManager::ChallengeCurrentDefeatStreak() const { return ReadScrambled("ChallengeCurrentDefeatStreak", 0, 0, MAX_COUNT); }
void ProfileManager::SetChallengeCurrentDefeatStreak(int value) { WriteScrambled("ChallengeCurrentDefeatStreak", value); }

void ProfileManager::RecordPlay(EGameMode mode)
{
    switch (mode) {
    // Sum keeps a full counter at INT_MAX instead of letting it wrap to a negative number, which
    // would read back as 0.
    case EGameMode::Classic: return SetClassicNumberOfTimePlayed(Sum(ClassicNumberOfTimePlayed(), 1));
    case EGameMode::Survival: return SetSurvivalNumberOfTimePlayed(Sum(SurvivalNumberOfTimePlayed(), 1));
    case EGameMode::Challenge: return SetChallengeNumberOfTimePlayed(Sum(ChallengeNumberOfTimePlayed(), 1));
    }
}

void ProfileManager::RecordVictory(EGameMode mode, int classicLevel, int survivalLevel)
{
    switch (mode) {
    case EGameMode::Challenge:
        // A Challenge win moves on by one level without comparing levels, since no played level is
        // passed for this mode.
        SetChallengeLevel(Sum(ChallengeLevel(), 1));
        SetChallengeCurrentDefeatStreak(0);
        return;
    case EGameMode::Classic:
        // Winning an older level again does not count as progress. With level 7 reached, a win at
        // 5 changes nothing and a win at 7 gives 8; a win at 9 also gives 8, because the step is
        // taken from the stored level. The streak ends in each of these cases.
        if (classicLevel >= ClassicLevel())
            SetClassicLevel(Sum(ClassicLevel(), 1));
        SetClassicCurrentDefeatStreak(0);
        return;
    case EGameMode::Survival:
        // The same rule as for Classic, but Survival keeps no defeat streak to reset.
        if (survivalLevel >= SurvivalLevel())
            SetSurvivalLevel(Sum(SurvivalLevel(), 1));
        return;
    }
}

void ProfileManager::RecordDefeat(EGameMode mode)
{
    // A Survival defeat falls through both tests and leaves the profile unchanged.
    if (mode == EGameMode::Challenge)
        SetChallengeCurrentDefeatStreak(Sum(ChallengeCurrentDefeatStreak(), 1));
    else if (mode == EGameMode::Classic)
        SetClassicCurrentDefeatStreak(Sum(ClassicCurrentDefeatStreak(), 1));
}

std::optional<GameSaveModel> ProfileManager::LoadGame(EGameMode mode)
{
    const char* key = SaveKey(mode);
    if (!key)
        return std::nullopt;
    const std::string text = PlayerPrefs::GetString(key, "");
    // Empty text means there is no game to resume, which is a normal state and so gives no
    // warning.
    if (text.empty())
        return std::nullopt;
    std::string error;
    auto save = GameSaveModel::Deserialize(text, &error);
    if (!save) {
        engine::Log::Warning(std::string(LOG_CLASS) + "LoadGame(): the saved game under \"" + key + "\" is unreadable and is cleared: " + error);
        // The unreadable text is dropped so that the next load does not fail on it again. A
        // readable save stays stored after loading, until SaveGame replaces it.
        PlayerPrefs::SetString(key, "");
    }
    return save;
}

void ProfileManager::SaveGame(EGameMode mode, const std::optional<GameSaveModel>& save)
{
    // Passing no save writes empty text, which LoadGame then reports as no game. No save to disk
    // is requested here.
    if (const char* key = SaveKey(mode))
        PlayerPrefs::SetString(key, save ? GameSaveModel::Serialize(*save) : std::string());
}

} // namespace Tandeo
