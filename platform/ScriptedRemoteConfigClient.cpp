/*
 * Imitates a remote config client in two stages: Fetch copies the scripted server values into
 * _fetched, and activation copies those into _active, which is what GetString reads. The status is
 * atomic, while _mutex guards both maps and the held completion. Completions go through
 * engine::Dispatch.
 */
#include "platform/ScriptedRemoteConfigClient.h"

#include "engine/MainThread.h"

#include <utility>

namespace platform {

// _active is filled from _script, not from the moved-from parameter, which relies on _script being
// declared first.
ScriptedRemoteConfigClient::ScriptedRemoteConfigClient(Script script) : _script(std::move(script)), _active(_script.Active)
{
    _answers.SetThread(_script.Thread);
}

void ScriptedRemoteConfigClient::Fetch(int64_t maxCacheAgeMilliseconds, std::function<void()> onComplete)
{
    _answers.Record("Fetch " + std::to_string(maxCacheAgeMilliseconds));
    _status = FetchStatus::Pending;
    // The status stays Pending and onComplete is dropped.
    if (_script.FetchOutcome == Outcome::NeverAnswer)
        return;
    _answers.Answer([&] {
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
        // Dispatched last, so the completion finds the final status and reason in place.
        engine::Dispatch(std::move(onComplete));
    });
}

FetchStatus ScriptedRemoteConfigClient::LastFetchStatus() const
{
    _answers.Record("LastFetchStatus");
    return _status;
}

FetchFailureReason ScriptedRemoteConfigClient::LastFailureReason() const
{
    _answers.Record("LastFailureReason");
    return _reason;
}

void ScriptedRemoteConfigClient::Activate(std::function<void()> onActivated)
{
    _answers.Record("Activate");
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
        // Replaces the whole map. With a=1, b=2 active and only a=3 fetched, b then reads as empty
        // text. Activating before any successful fetch leaves no values.
        _active = _fetched;
    }
    engine::Dispatch(std::move(done));
}

std::string ScriptedRemoteConfigClient::GetString(const std::string& key) const
{
    _answers.Record("GetString " + key);
    std::lock_guard lock(_mutex);
    auto it = _active.find(key);
    return it == _active.end() ? std::string() : it->second;
}

} // namespace platform
