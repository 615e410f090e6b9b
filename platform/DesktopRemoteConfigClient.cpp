/*
 * Serves configuration values in two stages. Fetch has a background job read the server file into
 * _fetched; Activate copies that into _active, saves it and lets GetString see it. Until then
 * readers keep the previous values, which at start come from the saved active file. The mutex
 * guards both objects and the fetch time, because the job and the callers use them from different
 * threads.
 */
#include "platform/DesktopRemoteConfigClient.h"

#include "engine/JsonUtil.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/MainThread.h"
#include "platform/ServiceBehaviour.h"

#include <filesystem>

namespace platform {

namespace {
constexpr const char* WHO = "DesktopRemoteConfigClient";

std::filesystem::path File(const char* name) { return ServiceBehaviour::Folder() / name; }

// The file's one JSON object; null when missing, unreadable or anything else.
nlohmann::json ReadObject(const std::filesystem::path& file)
{
    auto text = ServiceBehaviour::ReadSmallFile(file, WHO);
    if (!text)
        return nullptr;
    auto document = engine::ParseJson(*text);
    if (document.is_object())
        return document;
    engine::Log::Warning(std::string("[") + WHO + "] \"" + file.string() + "\" ignored, it is not one JSON object");
    return nullptr;
}

} // namespace

DesktopRemoteConfigClient::DesktopRemoteConfigClient() : _active(ReadObject(File(ACTIVE_FILE))) { }

// The jobs capture this, so they have to finish before the members are destroyed.
DesktopRemoteConfigClient::~DesktopRemoteConfigClient() { engine::BackgroundJobs::WaitAll(); }

void DesktopRemoteConfigClient::Fetch(int64_t maxCacheAgeMilliseconds, std::function<void()> onComplete)
{
    // Pending is set before the job starts; set later, it could overwrite the job's result.
    _status = FetchStatus::Pending;
    enum Forced : size_t { SUCCESS = 0, FAILURE = 1, THROTTLED = 2, NEVER = 3 };
    auto forced = ServiceBehaviour::Choice(ServiceBehaviour::Section("remote_config"), "fetch",
        { "success", "failure", "throttled", "never" }, SUCCESS, "remote_config.fetch");
    // In this case the status stays Pending and onComplete is not called.
    if (forced == NEVER)
        return;
    engine::BackgroundJobs::Run(WHO, [this, forced, maxCacheAgeMilliseconds, onComplete = std::move(onComplete)] {
        if (forced == FAILURE)
            _Fail(FetchFailureReason::Error);
        else if (forced == THROTTLED)
            _Fail(FetchFailureReason::Throttled);
        else
            _ReadServer(maxCacheAgeMilliseconds);
        // Queued after the status is settled, on success and failure alike, so the receiver can
        // read the outcome.
        engine::Dispatch(onComplete);
    });
}

void DesktopRemoteConfigClient::_Fail(FetchFailureReason reason)
{
    // The reason goes in before the status, so that Failure is not announced with an older reason.
    _reason = reason;
    _status = FetchStatus::Failure;
}

void DesktopRemoteConfigClient::_ReadServer(int64_t maxCacheAgeMilliseconds)
{
    int64_t now = engine::Clock::NowMs();
    {
        std::lock_guard lock(_mutex);
        // Values that are recent enough count as a success without reading the file. With a limit
        // of 60000, values fetched 45000 ms ago are kept and those fetched exactly 60000 ms ago
        // are read again.
        if (!_fetched.is_null() && now - _lastFetchTime < maxCacheAgeMilliseconds) {
            _status = FetchStatus::Success;
            return;
        }
    }
    // The file is read without the lock, so GetString does not wait for the disk.
    auto server = ReadObject(File(SERVER_FILE));
    if (server.is_null()) {
        engine::Log::Info(std::string("[") + WHO + "] no server values in \"" + File(SERVER_FILE).string() + "\"");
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
        // Copied, not moved: _fetched must stay filled for the age check of the next Fetch.
        // Without fetched values the active ones remain.
        if (_fetched.is_object())
            _active = _fetched;
        // This copy lets the file be written after the lock is released.
        active = _active;
    }
    if (active.is_object())
        ServiceBehaviour::WriteFile(File(ACTIVE_FILE), active.dump(4, ' ', false, nlohmann::json::error_handler_t::replace) + "\n", WHO);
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
    // Strings come back without quotes, other types as their JSON text: the number 5 gives "5" and
    // true gives "true". A missing key gives an empty string, the same as a stored empty one.
    return it->is_string() ? it->get<std::string>() : it->dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

} // namespace platform
