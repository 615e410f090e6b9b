#pragma once
#include "platform/GameServicesClient.h"

#include <deque>

namespace platform {

// For tests: records every call in order ("UnlockAchievement achievement_classic_1") and answers as
// scripted, at once or, while held, only when told.
class ScriptedGameServicesClient final : public GameServicesClient {
public:
    enum class EAnswer { Succeed, Fail, Hang };

    // How sign-ins, posts and loads answer; a hung answer waits for AnswerHeld.
    EAnswer Answer { EAnswer::Succeed };
    // What a successful load hands back.
    std::vector<AchievementState> Achievements;

    const std::vector<std::string>& Calls() const { return _calls; }
    void ClearCalls() { _calls.clear(); }
    // Runs the answers held back so far, in the order they were asked for, as successes or failures.
    void AnswerHeld(bool success);
    size_t HeldCount() const { return _held.size(); }

    void Initialize() override { _calls.push_back("Initialize"); }
    void Activate() override { _calls.push_back("Activate"); }
    void SetDebugLog(bool enabled) override { _calls.push_back(std::string("SetDebugLog ") + (enabled ? "on" : "off")); }
    void SignIn(bool silent, OnResult onResult) override;
    bool IsSignedIn() const override { return _signedIn; }
    void UnlockAchievement(const std::string& id, OnResult onResult) override;
    void IncrementAchievement(const std::string& id, int steps, OnResult onResult) override;
    void LoadAchievements(OnAchievements onLoaded) override;
    void ShowAchievements() override { _calls.push_back("ShowAchievements"); }
    void ShowLeaderboards(const std::string& leaderboardId) override { _calls.push_back("ShowLeaderboards " + leaderboardId); }
    void ReportScore(int64_t score, const std::string& leaderboardId, OnResult onResult) override;

private:
    void _Respond(std::function<void(bool)> answer);

    std::vector<std::string> _calls;
    std::deque<std::function<void(bool)>> _held;
    bool _signedIn { false };
};

} // namespace platform
