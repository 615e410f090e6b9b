#pragma once
#include <functional>
#include <memory>
#include <string>

namespace platform {

enum class DependencyStatus { Available = 0, Unavailable = 1 };

// The analytics service as the game sees it: a dependency check that must succeed before anything is
// sent, a collection switch, parameterless events by name and text user properties.
class AnalyticsClient {
public:
    virtual ~AnalyticsClient() = default;

    // The desktop client unless another was put in; chosen once at start-up (tests put in scripted ones).
    static AnalyticsClient& Current();
    static void SetCurrent(std::unique_ptr<AnalyticsClient> client);

    // The answer may come on any thread, or never; callers hand it to the main thread themselves.
    virtual void CheckAndFixDependencies(std::function<void(DependencyStatus)> onChecked) = 0;
    virtual void SetCollectionEnabled(bool enabled) = 0;
    virtual void LogEvent(const std::string& name) = 0;
    virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
};

} // namespace platform
