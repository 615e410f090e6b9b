#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// One achievement of the signed-in player.
struct AchievementState {
    std::string Id;
    bool Completed { false };
    // Steps taken so far of an incremental achievement.
    int Steps { 0 };
};

// The device's game-services client: sign-in, achievements and leaderboards. Answers come back through
// the callbacks, on the main thread.
class GameServicesClient {
public:
    using OnResult = std::function<void(bool success)>;
    // Absent when nobody is signed in or the load failed.
    using OnAchievements = std::function<void(std::optional<std::vector<AchievementState>>)>;

    virtual ~GameServicesClient() = default;

    // The desktop client unless another was put in (tests put in scripted ones).
    static GameServicesClient& Current();
    static void SetCurrent(std::unique_ptr<GameServicesClient> client);

    // The client's default configuration, then making it the platform's social service.
    virtual void Initialize() = 0;
    virtual void Activate() = 0;
    virtual void SetDebugLog(bool enabled) = 0;
    virtual void SignIn(bool silent, OnResult onResult) = 0;
    virtual bool IsSignedIn() const = 0;
    virtual void UnlockAchievement(const std::string& id, OnResult onResult) = 0;
    virtual void IncrementAchievement(const std::string& id, int steps, OnResult onResult) = 0;
    virtual void LoadAchievements(OnAchievements onLoaded) = 0;
    virtual void ShowAchievements() = 0;
    // Every leaderboard when the id is empty.
    virtual void ShowLeaderboards(const std::string& leaderboardId) = 0;
    virtual void ReportScore(int64_t score, const std::string& leaderboardId, OnResult onResult) = 0;
};

} // namespace platform
