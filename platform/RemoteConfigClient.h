#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace platform {

enum class FetchStatus { None = 0, Pending = 1, Success = 2, Failure = 3 };
enum class FetchFailureReason { None = 0, Error = 1, Throttled = 2 };

// The remote-configuration service: values are fetched, then activated; only activated values are read,
// and they are kept across runs so that an offline start still sees the last ones.
class RemoteConfigClient {
public:
    virtual ~RemoteConfigClient() = default;

    // The desktop client unless another was put in; chosen once at start-up (tests put in scripted ones).
    static RemoteConfigClient& Current();
    static void SetCurrent(std::unique_ptr<RemoteConfigClient> client);

    // The status is set before onComplete runs; onComplete always reaches the main thread through
    // engine::Dispatch. A fetch may also never complete.
    virtual void Fetch(int64_t maxCacheAgeMilliseconds, std::function<void()> onComplete) = 0;
    virtual FetchStatus LastFetchStatus() const = 0;
    virtual FetchFailureReason LastFailureReason() const = 0;
    // Makes the last fetched values the active ones; onActivated reaches the main thread through
    // engine::Dispatch once they are readable.
    virtual void Activate(std::function<void()> onActivated) = 0;
    // The active value of the key as text; empty when there is none.
    virtual std::string GetString(const std::string& key) const = 0;
};

} // namespace platform
