/*
 * Schedules reminders when the game is paused and cancels them when the player comes back. Awake
 * registers the channel, clears what an earlier run left and installs the pause and focus
 * listeners, which drive everything after that. Each pause builds the whole set anew from the
 * profile's gift time and the remote gift delay, so no list of pending notifications is kept here.
 */
#include "services/hooks/LocalNotificationManager.h"

#include "engine/App.h"
#include "engine/Application.h"
#include "engine/Random.h"
#include "engine/Registry.h"
#include "framework/MyLocalTime.h"
#include "framework/MyLocalizationManager.h"
#include "game/ProfileManager.h"
#include "platform/NotificationService.h"
#include "services/CloudManager.h"

#include <algorithm>

namespace Tandeo {

ENGINE_REGISTER_COMPONENT(LocalNotificationManager, "Tandeo::LocalNotificationManager");

namespace {

constexpr const char* FREE_GIFT_TITLE = "NOTIFICATION_FREE_GIFT_TITLE";
// The trailing underscore is part of the key: AnyOf appends the drawn number, as in
// NOTIFICATION_FREE_GIFT_DESCRIPTION_2.
constexpr const char* FREE_GIFT_DESCRIPTION = "NOTIFICATION_FREE_GIFT_DESCRIPTION_";
constexpr int FREE_GIFT_DESCRIPTION_COUNT = 4;
constexpr const char* WE_MISS_YOU_TITLE = "NOTIFICATION_WE_MISS_YOU_TITLE";
constexpr const char* WE_MISS_YOU_DESCRIPTION = "NOTIFICATION_WE_MISS_YOU_DESCRIPTION_";
constexpr int WE_MISS_YOU_DESCRIPTION_COUNT = 6;

struct ComeBack {
    const char* Description;
    int DescriptionCount;
    // Delay in seconds, counted from the pause that schedules the notification.
    int64_t Second;
};

// After the free-gift reminder, in this order: 23 h, 71 h, 95 h, 167 h and 335 h away.
constexpr ComeBack COME_BACKS[] = {
    { WE_MISS_YOU_DESCRIPTION, WE_MISS_YOU_DESCRIPTION_COUNT, 82'800 },
    { WE_MISS_YOU_DESCRIPTION, WE_MISS_YOU_DESCRIPTION_COUNT, 255'600 },
    { FREE_GIFT_DESCRIPTION, FREE_GIFT_DESCRIPTION_COUNT, 342'000 },
    { WE_MISS_YOU_DESCRIPTION, WE_MISS_YOU_DESCRIPTION_COUNT, 601'200 },
    { WE_MISS_YOU_DESCRIPTION, WE_MISS_YOU_DESCRIPTION_COUNT, 1'206'000 },
};

std::string Text(const std::string& key) { return MyClasses::MyLocalizationManager::Instance()->LoadKey(key); }

// One of the key's numbered variants, drawn afresh for each notification.
std::string AnyOf(const char* prefix, int count) { return Text(prefix + std::to_string(engine::Random::Range(0, count))); }

} // namespace

void LocalNotificationManager::Awake()
{
    // The channel comes first because _Send posts to it by its id.
    _Init();
    _ClearAlls();
    _pauseListener = engine::App::AddPauseListener([this](bool isPause) { _OnPause(isPause); });
    // Gaining focus clears reminders even without a pause event; losing it schedules nothing,
    // which is left to the pause listener.
    _focusListener = engine::App::AddFocusListener([this](bool hasFocus) {
        if (hasFocus)
            _ClearAlls();
    });
}

void LocalNotificationManager::_Init()
{
    platform::NotificationChannel channel;
    channel.Id = CHANNEL_ID;
    channel.Name = engine::Application::ProductName();
    channel.Description = CHANNEL_DESCRIPTION;
    platform::NotificationService::Current().RegisterChannel(channel);
}

void LocalNotificationManager::_ClearAlls() { platform::NotificationService::Current().CancelAll(); }

void LocalNotificationManager::_Send(const std::string& title, const std::string& content, int64_t seconds)
{
    platform::LocalNotification notification;
    notification.Title = title;
    notification.Text = content;
    notification.SmallIcon = "icon_small";
    notification.LargeIcon = "icon_large";
    // The clock is in milliseconds and the delay in seconds: 82,800 s adds 82,800,000 ms. A
    // negative delay counts as zero, and the upper bound is applied before multiplying.
    notification.FireTimeMs = MyClasses::MyLocalTime::CurrentUnixTime() + std::clamp<int64_t>(seconds, 0, MAX_DELAY_SECOND) * 1000;
    platform::NotificationService::Current().Send(notification, CHANNEL_ID);
}

int64_t LocalNotificationManager::FreeGiftReminderSecond(int64_t freeGiftTimestamp, int64_t now, int remoteGiftSecond)
{
    // Compared before subtracting, so that no stored value can overflow the difference.
    int64_t seconds = freeGiftTimestamp > now ? std::min((freeGiftTimestamp - now) / 1000, MAX_DELAY_SECOND) : 0;
    // A gift already due counts as 0 s, and 90,500 ms ahead truncates to 90 s. At or below the
    // threshold the remote delay is added, so that the reminder does not follow right after the
    // player leaves: 90 s with a remote 18,000 gives 18,090. The sum may pass MAX_DELAY_SECOND;
    // _Send clamps it again.
    if (seconds <= FREE_GIFT_SOON_SECOND)
        seconds += std::clamp<int64_t>(remoteGiftSecond, 0, MAX_DELAY_SECOND);
    return seconds;
}

void LocalNotificationManager::_OnPause(bool isPause)
{
    // Runs on pause and on resume. On pause it keeps a second set from piling onto the first, and
    // with notifications turned off in the profile it leaves nothing pending.
    _ClearAlls();
    if (isPause && ProfileManager::Instance().IsNotification())
        _ScheduleAll();
}

void LocalNotificationManager::_ScheduleAll()
{
    const int64_t freeGift = FreeGiftReminderSecond(ProfileManager::Instance().FreeGiftTimestamp(),
        MyClasses::MyLocalTime::CurrentUnixTime(), CloudManager::GetRemoteConfigFreeGiftSecond());
    // Texts are looked up now, not when the notification fires, so they keep the language in use
    // at the pause. With the loop below, one pause sends six notifications.
    _Send(Text(FREE_GIFT_TITLE), AnyOf(FREE_GIFT_DESCRIPTION, FREE_GIFT_DESCRIPTION_COUNT), freeGift);
    for (const auto& comeBack : COME_BACKS)
        _Send(Text(WE_MISS_YOU_TITLE), AnyOf(comeBack.Description, comeBack.DescriptionCount), comeBack.Second);
}

} // namespace Tandeo
