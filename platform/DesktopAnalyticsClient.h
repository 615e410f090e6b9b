#pragma once
#include "platform/AnalyticsClient.h"

#include <mutex>
#include <nlohmann/json.hpp>

namespace platform {

// Analytics on the desktop: each switch of collection, and each event and property while collecting,
// becomes one JSON line of <data folder>/services/analytics.jsonl. behaviour.json's "analytics"
// "dependencies" ("available" or "unavailable") chooses the dependency check's answer, given from a
// background thread as on a phone.
class DesktopAnalyticsClient : public AnalyticsClient {
public:
    static constexpr const char* FILE_NAME = "analytics.jsonl";


    void CheckAndFixDependencies(std::function<void(DependencyStatus)> onChecked) override;
    void SetCollectionEnabled(bool enabled) override;
    void LogEvent(const std::string& name) override;
    void SetUserProperty(const std::string& name, const std::string& value) override;

private:
    void _Write(nlohmann::json line);

    std::mutex _mutex;
    bool _collectionEnabled { false };
};

} // namespace platform
