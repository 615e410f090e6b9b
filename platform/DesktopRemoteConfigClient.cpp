#include "platform/DesktopRemoteConfigClient.h"

#include "engine/Log.h"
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

DesktopRemoteConfigClient::DesktopRemoteConfigClient(std::filesystem::path folder) : _folder(std::move(folder))
{
    std::error_code ec;
    if (!std::filesystem::exists(_folder / ACTIVE_FILE, ec))
        return;
    auto active = ServicesFolder::ReadJson(_folder / ACTIVE_FILE);
    if (active.is_object())
        _active = std::move(active);
    else
        engine::Log::Warning("DesktopRemoteConfigClient: " + (_folder / ACTIVE_FILE).string() + " ignored, it is not one JSON object");
}

DesktopRemoteConfigClient::~DesktopRemoteConfigClient() { engine::BackgroundJobs::WaitAll(); }

void DesktopRemoteConfigClient::Fetch(int64_t maxCacheAgeMilliseconds, std::function<void()> onComplete)
{
    _status = FetchStatus::Pending;
    auto forced = ServicesFolder::Behaviour(_folder, "remote_config", "fetch", "success");
    if (forced == "never")
        return;
    engine::BackgroundJobs::Run("DesktopRemoteConfigClient", [this, forced, maxCacheAgeMilliseconds, onComplete = std::move(onComplete)] {
        if (forced == "failure")
            _Fail(FetchFailureReason::Error);
        else if (forced == "throttled")
            _Fail(FetchFailureReason::Throttled);
        else
            _ReadServer(maxCacheAgeMilliseconds);
        engine::Dispatch(onComplete);
    });
}

void DesktopRemoteConfigClient::_Fail(FetchFailureReason reason)
{
    _reason = reason;
    _status = FetchStatus::Failure;
}

void DesktopRemoteConfigClient::_ReadServer(int64_t maxCacheAgeMilliseconds)
{
    int64_t now = NowMilliseconds();
    {
        std::lock_guard lock(_mutex);
        if (!_fetched.is_null() && now - _lastFetchTime < maxCacheAgeMilliseconds) {
            _status = FetchStatus::Success;
            return;
        }
    }
    auto server = ServicesFolder::ReadJson(_folder / SERVER_FILE);
    if (!server.is_object()) {
        engine::Log::Info("DesktopRemoteConfigClient: no server values in " + (_folder / SERVER_FILE).string());
        _Fail(FetchFailureReason::Error);
        return;
    }
    std::lock_guard lock(_mutex);
    _fetched = std::move(server);
    _lastFetchTime = now;
    _status = FetchStatus::Success;
}

void DesktopRemoteConfigClient::Activate(std::function<void()> onActivated)
{
    nlohmann::json active;
    {
        std::lock_guard lock(_mutex);
        if (_fetched.is_object())
            _active = _fetched;
        active = _active;
    }
    if (active.is_object() && !ServicesFolder::WriteJson(_folder / ACTIVE_FILE, active))
        engine::Log::Warning("DesktopRemoteConfigClient: could not keep the active values in " + (_folder / ACTIVE_FILE).string());
    engine::Dispatch(std::move(onActivated));
}

std::string DesktopRemoteConfigClient::GetString(const std::string& key) const
{
    std::lock_guard lock(_mutex);
    if (!_active.is_object())
        return {};
    auto it = _active.find(key);
    if (it == _active.end())
        return {};
    return it->is_string() ? it->get<std::string>() : it->dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

} // namespace platform
