/*
 * Turns analytics calls into JSON lines appended to one log file. Events, properties and the
 * collection switch go through _Write, which adds the time and drops events and properties while
 * collection is off. One mutex guards both the switch and the file. The dependency check stands
 * apart and reports a configured answer from a background job.
 */
#include "platform/DesktopAnalyticsClient.h"

#include "engine/MainThread.h"
#include "engine/Time.h"
#include "platform/ServiceBehaviour.h"

#include <filesystem>
#include <fstream>

namespace platform {

void DesktopAnalyticsClient::CheckAndFixDependencies(std::function<void(DependencyStatus)> onChecked)
{
    auto section = ServiceBehaviour::Section("analytics");
    auto status = ServiceBehaviour::Choice(section, "dependencies", { "available", "unavailable" }, 0, "analytics.dependencies") == 0
        ? DependencyStatus::Available
        : DependencyStatus::Unavailable;
    // The status is worked out before the job starts, so the job holds its own copy and does not
    // touch this client.
    engine::BackgroundJobs::Run("DesktopAnalyticsClient", [status, onChecked = std::move(onChecked)] { onChecked(status); });
}

void DesktopAnalyticsClient::SetCollectionEnabled(bool enabled)
{
    {
        // The lock must end with this block: _Write takes the same mutex, which is not recursive.
        std::lock_guard lock(_mutex);
        _collectionEnabled = enabled;
    }
    _Write({ { "collection", enabled } });
}

void DesktopAnalyticsClient::LogEvent(const std::string& name) { _Write({ { "event", name } }); }

void DesktopAnalyticsClient::SetUserProperty(const std::string& name, const std::string& value)
{
    _Write({ { "property", name }, { "value", value } });
}

// Nothing is kept while collection is off, apart from the switch itself.
void DesktopAnalyticsClient::_Write(nlohmann::json line)
{
    std::lock_guard lock(_mutex);
    if (!_collectionEnabled && !line.contains("collection"))
        return;
    line["time"] = engine::Clock::NowMs();
    auto file = ServiceBehaviour::Folder() / FILE_NAME;
    // With an error code, a folder that cannot be created does not throw into the caller.
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    std::ofstream out(file, std::ios::binary | std::ios::app);
    // Names come from our own code, but a replaced character is better than a line that stops the reader.
    out << line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
}

} // namespace platform
