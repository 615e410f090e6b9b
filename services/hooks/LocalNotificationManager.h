#pragma once
#include "engine/Subscription.h"
#include "framework/MyComponentSingleton.h"

#include <cstdint>
#include <string>

namespace Tandeo {

// Reminders for a player who has left: on every trip to the background, while the player's notification
// switch is on, a free-gift reminder and five come-back reminders over two weeks are scheduled on the
// game's channel. Being back in front cancels whatever is pending, so a schedule exists only while away.
class LocalNotificationManager : public MyClasses::MyComponentSingleton<LocalNotificationManager> {
public:
    static constexpr const char* CHANNEL_ID = "tandeo_notify";
    static constexpr const char* CHANNEL_DESCRIPTION = "Notification for Tandeo";
    // A free gift due within this many seconds reminds one gift period later instead.
    static constexpr int64_t FREE_GIFT_SOON_SECOND = 60;
    // No reminder is scheduled further ahead than this, whatever the stored or remote values say.
    static constexpr int64_t MAX_DELAY_SECOND = 30LL * 24 * 60 * 60;

    // Registers the channel.
    void _Init();
    void _ClearAlls();
    // One notification on the channel, `seconds` from now.
    void _Send(const std::string& title, const std::string& content, int64_t seconds);

    // When the free-gift reminder fires, in seconds from now.
    static int64_t FreeGiftReminderSecond(int64_t freeGiftTimestamp, int64_t now, int remoteGiftSecond);

protected:
    void Awake() override;

private:
    void _OnPause(bool isPause);
    void _ScheduleAll();

    engine::Subscription _pauseListener;
    engine::Subscription _focusListener;
};

} // namespace Tandeo
