#include "services/hooks/ProfileRestore.h"

#include "engine/MainThread.h"
#include "game/DataManager.h"
#include "game/ProfileManager.h"
#include "services/GameServicesIds.h"

#include <algorithm>
#include <functional>
#include <set>
#include <string>

namespace Tandeo {

namespace {

using Ids = GameServicesIds;

// Past every rating offer: the main menu no longer offers the rating to a player who reached the
// levels that come with it.
constexpr int OFFER_RATING_DONE = 999;

class Completed {
public:
    explicit Completed(const std::vector<platform::AchievementState>& achievements)
    {
        for (const auto& achievement : achievements)
            if (achievement.Completed)
                _ids.insert(achievement.Id);
    }

    bool Has(const std::string& roleKey) const { return _ids.contains(Ids::Id(roleKey)); }

private:
    std::set<std::string> _ids;
};

// One achievement that proves a level is open: the mode's level becomes at least `Level`.
struct LevelProof {
    std::string RoleKey;
    int Level;
    bool IsRatingLevel;
};

std::vector<LevelProof> ClassicProofs()
{
    std::vector<LevelProof> proofs;
    for (int n : { 1, 4, 10, 20, 30, 50, 70, 100, 150, 200, 250, 300, 500, 1000, 2000, 3000 })
        proofs.push_back({ "achievement_classic_" + std::to_string(n), n + 1, n == 30 || n == 100 });
    return proofs;
}

std::vector<LevelProof> SurvivalProofs()
{
    std::vector<LevelProof> proofs;
    for (int n : { 1, 4, 10, 20, 30, 50, 70, 100, 150, 200, 300, 500, 1000, 2000 })
        proofs.push_back({ "achievement_survival_" + std::to_string(n), n + 1, n == 30 || n == 100 });
    return proofs;
}

// A challenge achievement is named after the level before its threshold, as the player reads it ("5-5").
std::vector<LevelProof> ChallengeProofs()
{
    std::vector<int> thresholds { 2, 6 };
    for (int t = 26; t <= 901; t += 25)
        thresholds.push_back(t);
    std::vector<LevelProof> proofs;
    for (int t : thresholds) {
        std::string name = DataManager::GetChallengeLevelName(t - 1);
        std::erase(name, '-');
        proofs.push_back({ "achievement_challenge_" + name, t, t == 26 });
    }
    return proofs;
}

struct Mode {
    std::vector<LevelProof> Proofs;
    int (ProfileManager::*Level)() const;
    void (ProfileManager::*SetLevel)(int);
    int (ProfileManager::*Played)() const;
    void (ProfileManager::*SetPlayed)(int);
};

const std::vector<Mode>& Modes()
{
    static const std::vector<Mode> modes {
        { ClassicProofs(), &ProfileManager::ClassicLevel, &ProfileManager::SetClassicLevel,
            &ProfileManager::ClassicNumberOfTimePlayed, &ProfileManager::SetClassicNumberOfTimePlayed },
        { SurvivalProofs(), &ProfileManager::SurvivalLevel, &ProfileManager::SetSurvivalLevel,
            &ProfileManager::SurvivalNumberOfTimePlayed, &ProfileManager::SetSurvivalNumberOfTimePlayed },
        { ChallengeProofs(), &ProfileManager::ChallengeLevel, &ProfileManager::SetChallengeLevel,
            &ProfileManager::ChallengeNumberOfTimePlayed, &ProfileManager::SetChallengeNumberOfTimePlayed },
    };
    return modes;
}

struct ItemProof {
    EItemId Id;
    std::vector<std::pair<const char*, int>> Levels;
};

const std::vector<ItemProof>& ItemProofs()
{
    static const std::vector<ItemProof> items {
        { EItemId::Stopwatch, { { Ids::achievement_small_stopwatch, 1 }, { Ids::achievement_medium_stopwatch, 2 },
                                  { Ids::achievement_large_stopwatch, 3 } } },
        { EItemId::HourglassLicense, { { Ids::achievement_primary_hourglass_license, 1 }, { Ids::achievement_intermediate_hourglass_license, 2 },
                                         { Ids::achievement_advanced_hourglass_license, 3 }, { Ids::achievement_master_hourglass_license, 4 } } },
        { EItemId::RocketB1License, { { Ids::achievement_primary_rocket_b1_license, 1 }, { Ids::achievement_intermediate_rocket_b1_license, 2 },
                                        { Ids::achievement_advanced_rocket_b1_license, 3 }, { Ids::achievement_master_rocket_b1_license, 4 } } },
        { EItemId::RocketG2License, { { Ids::achievement_primary_rocket_g2_license, 1 }, { Ids::achievement_intermediate_rocket_g2_license, 2 },
                                        { Ids::achievement_advanced_rocket_g2_license, 3 }, { Ids::achievement_master_rocket_g2_license, 4 } } },
    };
    return items;
}

// The highest level the mode's completed achievements prove, and whether one of them passed a level
// that comes with the rating offer. Both are taken against the level held before the restore, so the
// list's order cannot change them.
struct ModeResult {
    int Level;
    bool PassedRatingLevel { false };
};

ModeResult Prove(const Mode& mode, const Completed& completed, int held)
{
    ModeResult result { held };
    for (const auto& proof : mode.Proofs) {
        if (held >= proof.Level || !completed.Has(proof.RoleKey))
            continue;
        result.Level = std::max(result.Level, proof.Level);
        result.PassedRatingLevel = result.PassedRatingLevel || proof.IsRatingLevel;
    }
    return result;
}

void RaiseItems(ProfileManager& profile, const Completed& completed)
{
    for (const auto& item : ItemProofs()) {
        int proven = 0;
        for (const auto& [key, level] : item.Levels)
            if (completed.Has(key))
                proven = std::max(proven, level);
        if (profile.GetItem(item.Id) < proven)
            profile.SetItem(item.Id, proven);
    }
}

} // namespace

GameServicesManager::Restore ProfileRestore::Hook()
{
    return {
        [] { return ProfileManager::Instance().IsLoadProfileFromAchievement(); },
        // Always at the next drain, whichever thread answers and however soon: the start-up scores are
        // posted first, and the raised levels follow through the profile's setters.
        [](Achievements achievements) {
            engine::Dispatch([achievements = std::move(achievements)] { RestoreFromAchievements(achievements); });
        },
    };
}

void ProfileRestore::RestoreFromAchievements(const Achievements& achievements)
{
    // An empty list proves nothing: asking again at the next start costs nothing, while ending the
    // restore on it would lose for good the progress of an account whose achievements show up later.
    if (!achievements || achievements->empty())
        return;
    auto& profile = ProfileManager::Instance();
    profile.SetIsLoadProfileFromAchievement(false);
    GameServicesManager::IsHasChangeProfile = true;

    const Completed completed(*achievements);
    std::vector<int> levels;
    for (const auto& mode : Modes()) {
        const int held = (profile.*mode.Level)();
        const ModeResult result = Prove(mode, completed, held);
        if (result.PassedRatingLevel)
            profile.SetOfferRating(OFFER_RATING_DONE);
        if (result.Level > held)
            (profile.*mode.SetLevel)(result.Level);
        levels.push_back(result.Level);
    }
    RaiseItems(profile, completed);

    // Every level before the one reached was played at least once; a count already above stays.
    for (size_t i = 0; i < levels.size(); ++i) {
        const Mode& mode = Modes()[i];
        if (levels[i] > 2 && (profile.*mode.Played)() < levels[i] - 1)
            (profile.*mode.SetPlayed)(levels[i] - 1);
    }
}

} // namespace Tandeo
