/*
 * Holds notification channels and waiting notifications in memory and writes both to one JSON file
 * after each change. The constructor reads that file back, so entries of an earlier run are
 * present before the first call. A channel has to be registered, now or in an earlier run, before
 * Send accepts a notification for it. Accepted notifications stay in the outbox until CancelAll,
 * whatever their time.
 */
#include "platform/DesktopNotificationService.h"
#include "engine/JsonUtil.h"

#include "engine/Log.h"
#include "platform/ServiceBehaviour.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace platform {

namespace {
using nlohmann::json;
const char* const WHO = "DesktopNotificationService";

// The key is checked first because reading a missing key of a const object with [] is undefined
// behaviour.
bool IsText(const json& entry, const char* key) { return entry.contains(key) && entry[key].is_string(); }
} // namespace

DesktopNotificationService::DesktopNotificationService() { Read(); }

std::filesystem::path DesktopNotificationService::OutboxFile() { return ServiceBehaviour::Folder() / "notifications.json"; }

void DesktopNotificationService::Read()
{
    auto text = ServiceBehaviour::ReadSmallFile(OutboxFile(), WHO);
    if (!text)
        return;
    json file = engine::ParseJson(*text);
    // The object test must come first, as value() throws on other types. A missing list counts as
    // empty, while one of the wrong type rejects the whole file.
    if (!file.is_object() || !file.value("channels", json::array()).is_array() || !file.value("outbox", json::array()).is_array()) {
        engine::Log::Warning(std::string("[") + WHO + "] Read(): \"" + OutboxFile().string() + "\" is damaged; starting with an empty outbox");
        return;
    }
    // From here on damage is handled entry by entry: one without all its fields is skipped and the
    // rest are kept.
    for (auto& c : file.value("channels", json::array()))
        if (c.is_object() && IsText(c, "id") && IsText(c, "name") && IsText(c, "description"))
            _channels.push_back({ c["id"].get<std::string>(), c["name"].get<std::string>(), c["description"].get<std::string>() });
    // The limit counts accepted entries, so damaged ones use up none of the 64 places. Valid
    // entries beyond the limit are left out.
    for (auto& n : file.value("outbox", json::array()))
        if (_outbox.size() < MAX_OUTBOX && n.is_object() && IsText(n, "channel") && n.contains("time") && n["time"].is_number_integer() && IsText(n, "title") && IsText(n, "text"))
            _outbox.push_back({ n["channel"].get<std::string>(), n["time"].get<int64_t>(), n["title"].get<std::string>(), n["text"].get<std::string>() });
}

void DesktopNotificationService::Write() const
{
    json file { { "channels", json::array() }, { "outbox", json::array() } };
    for (auto& c : _channels)
        file["channels"].push_back({ { "id", c.Id }, { "name", c.Name }, { "description", c.Description } });
    for (auto& n : _outbox)
        file["outbox"].push_back({ { "channel", n.Channel }, { "time", n.Time }, { "title", n.Title }, { "text", n.Text } });
    // Texts come from the localization table, which a player can edit: never let a bad byte throw.
    ServiceBehaviour::WriteFile(OutboxFile(), file.dump(2, ' ', false, json::error_handler_t::replace), WHO);
}

void DesktopNotificationService::RegisterChannel(const NotificationChannel& channel)
{
    // Removing the old entry first keeps ids unique: registering an id again replaces its name and
    // description and moves the channel to the end.
    std::erase_if(_channels, [&](const NotificationChannel& c) { return c.Id == channel.Id; });
    _channels.push_back(channel);
    Write();
}

bool DesktopNotificationService::Send(const LocalNotification& notification, const std::string& channelId)
{
    if (std::none_of(_channels.begin(), _channels.end(), [&](const NotificationChannel& c) { return c.Id == channelId; })) {
        engine::Log::Warning(std::string("[") + WHO + "] Send(): no channel \"" + channelId + "\" is registered; the notification is dropped");
        return false;
    }
    // A full outbox refuses the new notification instead of pushing out an older one, so what was
    // accepted stays.
    if (_outbox.size() >= MAX_OUTBOX) {
        engine::Log::Warning(std::string("[") + WHO + "] Send(): " + std::to_string(MAX_OUTBOX) + " notifications are already waiting; the notification is dropped");
        return false;
    }
    _outbox.push_back({ channelId, notification.FireTimeMs, notification.Title, notification.Text });
    Write();
    return true;
}

void DesktopNotificationService::CancelAll()
{
    // The channels stay registered, so Send works afterwards without registering them again.
    _outbox.clear();
    Write();
}

} // namespace platform
