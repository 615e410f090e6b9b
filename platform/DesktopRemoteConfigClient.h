#pragma once
#include "platform/RemoteConfigClient.h"

#include <atomic>
#include <mutex>
#include <nlohmann/json.hpp>

namespace platform {

// Remote configuration on the desktop, in <data folder>/services/. The "server" is remote_config_server.json,
// one object whose members are the remote keys; a value is an object (read back as its JSON text) or a
// text. Activated values are kept in remote_config_active.json for the next run.
// behaviour.json's "remote_config" "fetch" ("success", "failure", "throttled" or "never") forces an outcome.
class DesktopRemoteConfigClient : public RemoteConfigClient {
public:
    static constexpr const char* SERVER_FILE = "remote_config_server.json";
    static constexpr const char* ACTIVE_FILE = "remote_config_active.json";

    DesktopRemoteConfigClient();
    // A fetch still reading the server uses this client, so it is waited for.
    ~DesktopRemoteConfigClient() override;

    void Fetch(int64_t maxCacheAgeMilliseconds, std::function<void()> onComplete) override;
    FetchStatus LastFetchStatus() const override { return _status; }
    FetchFailureReason LastFailureReason() const override { return _reason; }
    void Activate(std::function<void()> onActivated) override;
    std::string GetString(const std::string& key) const override;

private:
    void _ReadServer(int64_t maxCacheAgeMilliseconds);
    void _Fail(FetchFailureReason reason);

    std::atomic<FetchStatus> _status { FetchStatus::None };
    std::atomic<FetchFailureReason> _reason { FetchFailureReason::None };
    mutable std::mutex _mutex;
    nlohmann::json _fetched;
    nlohmann::json _active;
    int64_t _lastFetchTime { 0 };
};

} // namespace platform
