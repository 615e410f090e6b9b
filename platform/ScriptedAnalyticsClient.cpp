/*
 * Stands in for an analytics backend by keeping events, user properties and the collection flag in
 * memory. A dependency check parks its callback in _held, and Release takes it out and passes it
 * to _answers, which picks the thread. _answers keeps the call log under its own lock, while
 * _mutex guards the stored state.
 */
#include "platform/ScriptedAnalyticsClient.h"

namespace platform {

void ScriptedAnalyticsClient::CheckAndFixDependencies(std::function<void(DependencyStatus)> onChecked)
{
    _answers.Record("CheckAndFixDependencies");
    {
        std::lock_guard lock(_mutex);
        _held = std::move(onChecked);
    }
    if (!_hold)
        Release();
}

void ScriptedAnalyticsClient::Release()
{
    std::function<void(DependencyStatus)> held;
    {
        std::lock_guard lock(_mutex);
        // Emptying _held under the lock means a second Release finds nothing and answers nobody.
        // The callback runs after the lock is dropped, so it can call Events or start another
        // check without deadlocking on _mutex.
        held = std::exchange(_held, nullptr);
    }
    if (held)
        _answers.Answer([&] { held(_status); });
}

void ScriptedAnalyticsClient::SetCollectionEnabled(bool enabled)
{
    _answers.Record(std::string("SetCollectionEnabled ") + (enabled ? "true" : "false"));
    std::lock_guard lock(_mutex);
    _collectionEnabled = enabled;
}

void ScriptedAnalyticsClient::LogEvent(const std::string& name)
{
    _answers.Record("LogEvent " + name);
    std::lock_guard lock(_mutex);
    _events.push_back(name);
}

void ScriptedAnalyticsClient::SetUserProperty(const std::string& name, const std::string& value)
{
    _answers.Record("SetUserProperty " + name + "=" + value);
    std::lock_guard lock(_mutex);
    _properties.emplace_back(name, value);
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
