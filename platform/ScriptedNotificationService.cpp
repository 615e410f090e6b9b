/*
 * Keeps registered channels and pending notifications in plain vectors, and logs each request
 * before acting on it, so refused sends are logged too.
 */
#include "platform/ScriptedNotificationService.h"

#include <algorithm>

namespace platform {

void ScriptedNotificationService::RegisterChannel(const NotificationChannel& channel)
{
    _answers.Record("RegisterChannel(" + channel.Id + ")");
    // Ids stay unique: registering A, B and then A again leaves B, A, with the newer A.
    std::erase_if(_channels, [&](const NotificationChannel& c) { return c.Id == channel.Id; });
    _channels.push_back(channel);
}

bool ScriptedNotificationService::Send(const LocalNotification& notification, const std::string& channelId)
{
    _answers.Record("Send(" + channelId + ", " + std::to_string(notification.FireTimeMs) + ", " + notification.Title + ")");
    // A channel must be registered before anything is sent on it.
    if (std::none_of(_channels.begin(), _channels.end(), [&](const NotificationChannel& c) { return c.Id == channelId; }))
        return false;
    _pending.emplace_back(channelId, notification);
    return true;
}

void ScriptedNotificationService::CancelAll()
{
    _answers.Record("CancelAll");
    _pending.clear();
}

} // namespace platform
