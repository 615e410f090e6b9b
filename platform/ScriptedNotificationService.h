#pragma once
#include "platform/NotificationService.h"
#include "platform/ScriptedAnswers.h"

#include <utility>
#include <vector>

namespace platform {

// The notification service for tests, in memory: what is registered and waiting, and every call in
// order ("RegisterChannel(id)", "Send(channel, time, title)", "CancelAll").
class ScriptedNotificationService : public NotificationService {
public:
    const std::vector<NotificationChannel>& Channels() const { return _channels; }
    // With the channel each was sent on.
    const std::vector<std::pair<std::string, LocalNotification>>& Pending() const { return _pending; }
    std::vector<std::string> Calls() const { return _answers.Calls(); }

    void RegisterChannel(const NotificationChannel& channel) override;
    bool Send(const LocalNotification& notification, const std::string& channelId) override;
    void CancelAll() override;

private:
    ScriptedAnswers _answers;
    std::vector<NotificationChannel> _channels;
    std::vector<std::pair<std::string, LocalNotification>> _pending;
};

} // namespace platform
