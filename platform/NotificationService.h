#pragma once
#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <string>

namespace platform {

struct NotificationChannel {
    std::string Id;
    std::string Name;
    std::string Description;
    int Importance { 4 }; // the service's "high"
    bool CanBypassDoNotDisturb { false };
    bool CanShowBadge { false };
    bool EnableLights { false };
    bool EnableVibration { false };
    int LockScreenVisibility { 0 }; // the service's "private"
};

struct LocalNotification {
    std::string Title;
    std::string Text;
    std::string SmallIcon;
    std::string LargeIcon;
    int64_t FireTimeMs { 0 }; // Unix milliseconds
    glm::vec4 Colour { 0.0f, 1.0f, 1.0f, 1.0f };
    bool BigTextStyle { true };
};

// The local-notification service: one registered channel carries the game's notifications.
class NotificationService {
public:
    virtual ~NotificationService() = default;

    // Registering a channel again replaces it.
    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    // False, with a log line, when the channel is not registered.
    virtual bool Send(const LocalNotification& notification, const std::string& channelId) = 0;
    virtual void CancelAll() = 0;

    // The one the game uses: the desktop one unless another was put in; dropped at engine shutdown.
    static NotificationService& Current();
    static void SetCurrent(std::unique_ptr<NotificationService> service);
};

} // namespace platform
