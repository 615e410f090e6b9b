#pragma once
#include "platform/NotificationService.h"

#include <filesystem>
#include <vector>

namespace platform {

// Notifications go to an outbox file, <data folder>/services/notifications.json:
//   { "channels": [ { "id", "name", "description" } ],
//     "outbox": [ { "channel", "time" (Unix ms), "title", "text" } ] }
// kept across runs as a phone keeps what is scheduled. A damaged file starts empty, with a log line.
class DesktopNotificationService : public NotificationService {
public:
    struct Sent {
        std::string Channel;
        int64_t Time { 0 };
        std::string Title;
        std::string Text;
        bool operator==(const Sent&) const = default;
    };

    DesktopNotificationService();

    static std::filesystem::path OutboxFile();
    const std::vector<Sent>& Outbox() const { return _outbox; }

    void RegisterChannel(const NotificationChannel& channel) override;
    bool Send(const LocalNotification& notification, const std::string& channelId) override;
    void CancelAll() override;

    // More waiting than this is a fault of the caller: the next ones are refused.
    static constexpr size_t MAX_OUTBOX = 64;

private:
    void Read();
    void Write() const;

    std::vector<NotificationChannel> _channels;
    std::vector<Sent> _outbox;
};

} // namespace platform
