/*
 * Logs game service calls and answers them on the calling thread, with no locking. Requests with a
 * result wrap their callback and hand it to _Respond, which runs it at once or queues it for
 * AnswerHeld.
 */
#include "platform/ScriptedGameServicesClient.h"

namespace platform {

void ScriptedGameServicesClient::_Respond(std::function<void(bool)> answer)
{
    // Answer is read at the time of the request, so changing it later does not release what is
    // already held.
    if (Answer == EAnswer::Hang) {
        _held.push_back(std::move(answer));
        return;
    }
    answer(Answer == EAnswer::Succeed);
}

void ScriptedGameServicesClient::AnswerHeld(bool success)
{
    // The queue is emptied before any answer runs. If two are held and the first callback makes
    // another hanging request, both old ones are answered and HeldCount ends at 1.
    auto held = std::move(_held);
    _held.clear();
    for (auto& answer : held)
        answer(success);
}

void ScriptedGameServicesClient::SignIn(bool silent, OnResult onResult)
{
    _calls.push_back(silent ? "SignIn silent" : "SignIn interactive");
    _Respond([this, onResult = std::move(onResult)](bool success) {
        // A failed attempt does not sign the player out. The flag is set before the callback,
        // which can therefore rely on IsSignedIn.
        _signedIn = _signedIn || success;
        if (onResult)
            onResult(success);
    });
}

void ScriptedGameServicesClient::UnlockAchievement(const std::string& id, OnResult onResult)
{
    _calls.push_back("UnlockAchievement " + id);
    _Respond([onResult = std::move(onResult)](bool success) {
        if (onResult)
            onResult(success);
    });
}

void ScriptedGameServicesClient::IncrementAchievement(const std::string& id, int steps, OnResult onResult)
{
    _calls.push_back("IncrementAchievement " + id + " " + std::to_string(steps));
    _Respond([onResult = std::move(onResult)](bool success) {
        if (onResult)
            onResult(success);
    });
}

void ScriptedGameServicesClient::LoadAchievements(OnAchievements onLoaded)
{
    _calls.push_back("LoadAchievements");
    _Respond([this, onLoaded = std::move(onLoaded)](bool success) {
        // The list is copied when the answer runs, so a held load returns Achievements as it
        // stands at release.
        if (onLoaded)
            onLoaded(success ? std::optional(Achievements) : std::nullopt);
    });
}

void ScriptedGameServicesClient::ReportScore(int64_t score, const std::string& leaderboardId, OnResult onResult)
{
    _calls.push_back("ReportScore " + leaderboardId + " " + std::to_string(score));
    _Respond([onResult = std::move(onResult)](bool success) {
        if (onResult)
            onResult(success);
    });
}

} // namespace platform
