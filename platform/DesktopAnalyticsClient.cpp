#include "platform/DesktopAnalyticsClient.h"

#include "engine/MainThread.h"
#include "platform/ServicesFolder.h"

#include <chrono>

namespace platform {

namespace {
int64_t NowMilliseconds()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}
} // namespace

void DesktopAnalyticsClient::CheckAndFixDependencies(std::function<void(DependencyStatus)> onChecked)
{
    auto status = ServicesFolder::Behaviour(_folder, "analytics", "dependencies", "available") == "available"
        ? DependencyStatus::Available
        : DependencyStatus::Unavailable;
    engine::BackgroundJobs::Run("DesktopAnalyticsClient", [status, onChecked = std::move(onChecked)] { onChecked(status); });
}

void DesktopAnalyticsClient::SetCollectionEnabled(bool enabled)
{
    {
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
    line["time"] = NowMilliseconds();
    // Names come from our own code, but a replaced character is better than a line that stops the reader.
    ServicesFolder::AppendLine(_folder / FILE_NAME, line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

} // namespace platform
