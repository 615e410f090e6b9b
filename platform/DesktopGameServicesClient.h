#pragma once
#include "platform/GameServicesClient.h"

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace platform {

class GameServicesOverlay;

// The desktop's stand-in: the player's achievements and best leaderboard scores are kept in
// "game_services.json" under <data folder>/services/. Sign-in succeeds unless the "gameServices" section of
// "behaviour.json" there says {"signIn": "fail"}. Answers arrive on the main thread, on the next frame.
// Incremental achievements only count their steps here: their totals belong to the service's account.
// The achievements and leaderboard screens are a platform overlay listing what the file holds; nothing
// shows while nobody is signed in.
class DesktopGameServicesClient final : public GameServicesClient {
public:
    DesktopGameServicesClient();

    void Initialize() override;
    void Activate() override { }
    void SetDebugLog(bool) override { }
    void SignIn(bool silent, OnResult onResult) override;
    bool IsSignedIn() const override { return _signedIn; }
    void UnlockAchievement(const std::string& id, OnResult onResult) override;
    void IncrementAchievement(const std::string& id, int steps, OnResult onResult) override;
    void LoadAchievements(OnAchievements onLoaded) override;
    void ShowAchievements() override;
    void ShowLeaderboards(const std::string& leaderboardId) override;
    void ReportScore(int64_t score, const std::string& leaderboardId, OnResult onResult) override;

    // The screen up or last shown; null before the first.
    const GameServicesOverlay* Screen() const { return _screen.get(); }

private:
    void _Load();
    void _Store() const;
    bool _SignInAllowed() const;
    static void _Answer(OnResult onResult, bool success);
    void _Present(const char* operation, std::string title, std::vector<std::string> lines, std::string emptyText);

    std::filesystem::path _folder;
    bool _signedIn { false };
    std::map<std::string, AchievementState> _achievements;
    std::map<std::string, int64_t> _leaderboards;
    std::shared_ptr<GameServicesOverlay> _screen;
};

} // namespace platform
