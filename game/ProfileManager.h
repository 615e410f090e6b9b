#pragma once
#include "framework/MySingleton.h"
#include "game/GameEnums.h"
#include "game/GameSaveModel.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Tandeo {

// Everything the player has, kept in the preference store and read from it on every ask (only the hint
// switch is cached). Counters are stored scrambled. Values come from a file the player can edit: one that
// does not parse or lies outside its bounds reads as its default, or is clamped where the setter clamps.
// Setters that must survive a killed process reach the file with the frame's save.
class ProfileManager : public MyClasses::MySingleton<ProfileManager> {
public:
    static constexpr int MAX_MONEY = 999999;
    // Beyond any level a player reaches; a stored level above it reads as this.
    static constexpr int MAX_LEVEL = 1'000'000;
    // A stored timestamp further ahead of the clock than this reads as 0.
    static constexpr int64_t MAX_TIMESTAMP_AHEAD = 30LL * 24 * 60 * 60 * 1000;

    ProfileManager();

    bool IsNoAds() const;
    void SetIsNoAds(bool value);
    bool IsLoadProfileFromAchievement() const;
    void SetIsLoadProfileFromAchievement(bool value);
    bool IsHint();
    void SetIsHint(bool value);
    bool IsNotification() const;
    void SetIsNotification(bool value);
    // Always false; the holiday look is chosen elsewhere.
    bool IsHoliday() const { return false; }
    void SetIsHoliday(bool) { }

    int TutorialBuyStopwatch() const;
    void SetTutorialBuyStopwatch(int value);
    int OfferRating() const;
    void SetOfferRating(int value);
    int ShowNormalRulePopup() const;
    void SetShowNormalRulePopup(int value);
    int ShowLockRulePopup() const;
    void SetShowLockRulePopup(int value);

    int CountWatchExtraMoney() const;
    void SetCountWatchExtraMoney(int value);
    int Money() const;
    // Capped at MAX_MONEY.
    void SetMoney(int value);
    // Never leaves the coins below 0.
    void AddMoney(int money);
    int FreeGiftQuantity() const;
    void SetFreeGiftQuantity(int value);
    void RecordFreeGiftQuantity() { SetFreeGiftQuantity(FreeGiftQuantity() + 1); }

    // Unix milliseconds from which the next free gift may be taken.
    int64_t FreeGiftTimestamp() const;
    void SetFreeGiftTimestamp(int64_t timestamp);
    int64_t LastShowReOpenAdsTimestamp() const;
    void SetLastShowReOpenAdsTimestamp(int64_t timestamp);

    // The next level to play in each mode, at least 1. The setters also post the mode's leaderboard score
    // and level achievements.
    int ClassicLevel() const;
    void SetClassicLevel(int value);
    int SurvivalLevel() const;
    void SetSurvivalLevel(int value);
    int ChallengeLevel() const;
    void SetChallengeLevel(int value);
    int HighestLevel() const;
    int GetLevel(EGameMode mode) const;
    void CheatChallengeLevel(int level) { SetChallengeLevel(level); }

    // Item levels and counts, each within [0, the item table's highest level of its id].
    int Stopwatch() const { return GetItem(EItemId::Stopwatch); }
    void SetStopwatch(int value) { SetItem(EItemId::Stopwatch, value); }
    int HourglassLicense() const { return GetItem(EItemId::HourglassLicense); }
    void SetHourglassLicense(int value) { SetItem(EItemId::HourglassLicense, value); }
    int Hourglass() const { return GetItem(EItemId::Hourglass); }
    void SetHourglass(int value) { SetItem(EItemId::Hourglass, value); }
    int RocketB1License() const { return GetItem(EItemId::RocketB1License); }
    void SetRocketB1License(int value) { SetItem(EItemId::RocketB1License, value); }
    int RocketB1() const { return GetItem(EItemId::RocketB1); }
    void SetRocketB1(int value) { SetItem(EItemId::RocketB1, value); }
    int RocketG2License() const { return GetItem(EItemId::RocketG2License); }
    void SetRocketG2License(int value) { SetItem(EItemId::RocketG2License, value); }
    int RocketG2() const { return GetItem(EItemId::RocketG2); }
    void SetRocketG2(int value) { SetItem(EItemId::RocketG2, value); }
    // 0 for None and any id that is no item.
    int GetItem(EItemId id) const;
    void SetItem(EItemId id, int quantity);
    void AddItem(EItemId id, int quantity);

    int ClassicNumberOfTimePlayed() const;
    void SetClassicNumberOfTimePlayed(int value);
    int SurvivalNumberOfTimePlayed() const;
    void SetSurvivalNumberOfTimePlayed(int value);
    int ChallengeNumberOfTimePlayed() const;
    void SetChallengeNumberOfTimePlayed(int value);
    int ClassicCurrentDefeatStreak() const;
    void SetClassicCurrentDefeatStreak(int value);
    int ChallengeCurrentDefeatStreak() const;
    void SetChallengeCurrentDefeatStreak(int value);

    void RecordPlay(EGameMode mode);
    // classicLevel and survivalLevel are the levels just won; replaying an older one raises nothing.
    void RecordVictory(EGameMode mode, int classicLevel, int survivalLevel);
    void RecordDefeat(EGameMode mode);

    // A malformed save reads as none and is cleared.
    std::optional<GameSaveModel> ClassicSave() { return LoadGame(EGameMode::Classic); }
    void SetClassicSave(const std::optional<GameSaveModel>& save) { SaveGame(EGameMode::Classic, save); }
    std::optional<GameSaveModel> SurvivalSave() { return LoadGame(EGameMode::Survival); }
    void SetSurvivalSave(const std::optional<GameSaveModel>& save) { SaveGame(EGameMode::Survival, save); }
    std::optional<GameSaveModel> ChallengeSave() { return LoadGame(EGameMode::Challenge); }
    void SetChallengeSave(const std::optional<GameSaveModel>& save) { SaveGame(EGameMode::Challenge, save); }
    std::optional<GameSaveModel> LoadGame(EGameMode mode);
    // None clears the mode's save.
    void SaveGame(EGameMode mode, const std::optional<GameSaveModel>& save);

    // Held in memory only.
    int NumPlayFromAchievement { 0 };

private:
    int _hint { -1 };
};

} // namespace Tandeo
