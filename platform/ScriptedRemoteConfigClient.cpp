#include "platform/ScriptedRemoteConfigClient.h"

#include "engine/MainThread.h"

#include <utility>

namespace platform {

ScriptedRemoteConfigClient::~ScriptedRemoteConfigClient() { engine::BackgroundJobs::WaitAll(); }

void ScriptedRemoteConfigClient::_Record(std::string call) const
{
    std::lock_guard lock(_mutex);
    _calls.push_back(std::move(call));
}

void ScriptedRemoteConfigClient::Fetch(int64_t maxCacheAgeMilliseconds, std::function<void()> onComplete)
{
    _Record("Fetch " + std::to_string(maxCacheAgeMilliseconds));
    _status = FetchStatus::Pending;
    if (_script.FetchOutcome == Outcome::NeverAnswer)
        return;
    auto answer = [this, onComplete = std::move(onComplete)] {
        switch (_script.FetchOutcome) {
        case Outcome::Succeed: {
            std::lock_guard lock(_mutex);
            _fetched = _script.Server;
            _status = FetchStatus::Success;
            break;
        }
        case Outcome::Fail:
            _reason = FetchFailureReason::Error;
            _status = FetchStatus::Failure;
            break;
        default:
            _reason = FetchFailureReason::Throttled;
            _status = FetchStatus::Failure;
            break;
        }
        engine::Dispatch(onComplete);
    };
    if (_script.AnswerThread == Thread::Other)
        engine::BackgroundJobs::Run("ScriptedRemoteConfigClient", std::move(answer));
    else
        answer();
}

FetchStatus ScriptedRemoteConfigClient::LastFetchStatus() const
{
    _Record("LastFetchStatus");
    return _status;
}

FetchFailureReason ScriptedRemoteConfigClient::LastFailureReason() const
{
    _Record("LastFailureReason");
    return _reason;
}

void ScriptedRemoteConfigClient::Activate(std::function<void()> onActivated)
{
    _Record("Activate");
    {
        std::lock_guard lock(_mutex);
        _heldActivation = std::move(onActivated);
    }
    if (!_script.HoldActivation)
        CompleteActivation();
}

void ScriptedRemoteConfigClient::CompleteActivation()
{
    std::function<void()> done;
    {
        std::lock_guard lock(_mutex);
        done = std::exchange(_heldActivation, nullptr);
        if (!done)
            return;
        _active = _fetched;
    }
    engine::Dispatch(std::move(done));
}

std::string ScriptedRemoteConfigClient::GetString(const std::string& key) const
{
    _Record("GetString " + key);
    std::lock_guard lock(_mutex);
    auto it = _active.find(key);
    return it == _active.end() ? std::string() : it->second;
}

std::vector<std::string> ScriptedRemoteConfigClient::Calls() const
{
    std::lock_guard lock(_mutex);
    return _calls;
}

std::map<std::string, std::string> ScriptedRemoteConfigClient::ActiveValues() const
{
    std::lock_guard lock(_mutex);
    return _active;
}

} // namespace platform
