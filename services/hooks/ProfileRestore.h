#pragma once
#include "platform/GameServicesClient.h"
#include "services/GameServicesManager.h"

#include <optional>
#include <vector>

namespace Tandeo {

// A reinstall or a new device loses the profile but keeps the game-services account: once per install,
// right after sign-in, the completed achievements raise the profile's levels, item levels and play
// counts to what they prove. Nothing is ever lowered, and the list's order does not matter.
class ProfileRestore {
public:
    using Achievements = std::optional<std::vector<platform::AchievementState>>;

    // What GameServicesManager::SetRestore takes: the profile's flag, and this restore, handed to the
    // main thread.
    static GameServicesManager::Restore Hook();

    // An absent list (nobody signed in, a failed load) or an empty one changes nothing and leaves the
    // restore to the next start; any other list counts as the restore. Main thread only.
    static void RestoreFromAchievements(const Achievements& achievements);
};

} // namespace Tandeo
