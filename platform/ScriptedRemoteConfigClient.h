#pragma once
#include "platform/RemoteConfigClient.h"
#include "platform/ScriptedAnswers.h"

#include <atomic>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace platform {

// Remote configuration for tests, in memory: a fetch succeeds, fails, is throttled or never answers, on
// the chosen thread; activation may be held back; every call is recorded in order.
class ScriptedRemoteConfigClient : public RemoteConfigClient {
public:
    enum class Outcome { Succeed = 0, Fail = 1, Throttle = 2, NeverAnswer = 3 };

    struct Script {
        Outcome FetchOutcome { Outcome::Succeed };
        AnswerThread Thread { AnswerThread::Caller };
        // When set, Activate completes only at CompleteActivation.
        bool HoldActivation { false };
        // What the server holds, key to text.
        std::map<std::string, std::string> Server;
        // What an earlier run activated.
        std::map<std::string, std::string> Active;
    };

    explicit ScriptedRemoteConfigClient(Script script);

    void Fetch(int64_t maxCacheAgeMilliseconds, std::function<void()> onComplete) override;
    FetchStatus LastFetchStatus() const override;
    FetchFailureReason LastFailureReason() const override;
    void Activate(std::function<void()> onActivated) override;
    std::string GetString(const std::string& key) const override;

    // Finishes a held activation: the fetched values become readable, then the completion is dispatched.
    void CompleteActivation();

    // "Fetch <max age>", "LastFetchStatus", "LastFailureReason", "Activate", "GetString <key>".
    std::vector<std::string> Calls() const { return _answers.Calls(); }
    std::thread::id LastAnswerThread() const { return _answers.LastAnswerThread(); }

private:
    Script _script;
    mutable ScriptedAnswers _answers;
    std::atomic<FetchStatus> _status { FetchStatus::None };
    std::atomic<FetchFailureReason> _reason { FetchFailureReason::None };
    mutable std::mutex _mutex;
    std::map<std::string, std::string> _fetched;
    std::map<std::string, std::string> _active;
    std::function<void()> _heldActivation;
};

} // namespace platform
