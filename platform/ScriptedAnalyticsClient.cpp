#include "platform/ScriptedAnalyticsClient.h"

#include "engine/MainThread.h"

namespace platform {

void ScriptedAnalyticsClient::_Record(std::string call)
{
    std::lock_guard lock(_mutex);
    _calls.push_back(std::move(call));
}

void ScriptedAnalyticsClient::CheckAndFixDependencies(std::function<void(DependencyStatus)> onChecked)
{
    _Record("CheckAndFixDependencies");
    switch (_answer) {
    case Answer::Inline:
        onChecked(_status);
        break;
    case Answer::OtherThread:
        engine::BackgroundJobs::Run("ScriptedAnalyticsClient", [status = _status, onChecked = std::move(onChecked)] { onChecked(status); });
        break;
    case Answer::Held: {
        std::lock_guard lock(_mutex);
        _held = std::move(onChecked);
        break;
    }
    }
}

void ScriptedAnalyticsClient::Release()
{
    std::function<void(DependencyStatus)> held;
    {
        std::lock_guard lock(_mutex);
        held = std::exchange(_held, nullptr);
    }
    if (held)
        held(_status);
}

void ScriptedAnalyticsClient::SetCollectionEnabled(bool enabled)
{
    _Record(std::string("SetCollectionEnabled ") + (enabled ? "true" : "false"));
    std::lock_guard lock(_mutex);
    _collectionEnabled = enabled;
}

void ScriptedAnalyticsClient::LogEvent(const std::string& name)
{
    _Record("LogEvent " + name);
    std::lock_guard lock(_mutex);
    _events.push_back(name);
}

void ScriptedAnalyticsClient::SetUserProperty(const std::string& name, const std::string& value)
{
    _Record("SetUserProperty " + name + "=" + value);
    std::lock_guard lock(_mutex);
    _properties.emplace_back(name, value);
}

std::vector<std::string> ScriptedAnalyticsClient::Calls() const
{
    std::lock_guard lock(_mutex);
    return _calls;
}

std::vector<std::string> ScriptedAnalyticsClient::Events() const
{
    std::lock_guard lock(_mutex);
    return _events;
}

std::vector<std::pair<std::string, std::string>> ScriptedAnalyticsClient::Properties() const
{
    std::lock_guard lock(_mutex);
    return _properties;
}

bool ScriptedAnalyticsClient::CollectionEnabled() const
{
    std::lock_guard lock(_mutex);
    return _collectionEnabled;
}

} // namespace platform
