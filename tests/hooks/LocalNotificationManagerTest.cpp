/*
 * Checks the reminders that are scheduled when the game goes to the background and cancelled when
 * it returns. The first test calls the delay calculation directly; the others create the
 * component, switch the application's state and read the scripted notification service's calls and
 * pending list. The clock stands still and the random draws are scripted, so fire times and chosen
 * texts can be compared exactly.
 */
#include "HooksFixture.h"

#include "engine/App.h"
#include "engine/Application.h"
#include "engine/Time.h"
#include "framework/MyLocalizationManager.h"
#include "platform/ScriptedNotificationService.h"
#include "services/hooks/LocalNotificationManager.h"
#include "support/ScriptedRandom.h"

#include <climits>

using namespace Tandeo;

namespace {

constexpr int64_t NOW_MS = 1'700'000'000'000;

class LocalNotificationTest : public HooksTest {
protected:
    void SetUp() override
    {
        HooksTest::SetUp();
        engine::Clock::SetSource([] { return NOW_MS; });
        auto service = std::make_unique<platform::ScriptedNotificationService>();
        Outbox = service.get();
        platform::NotificationService::SetCurrent(std::move(service));
    }

    // Not part of SetUp, because creation already registers the channel and cancels once, and the
    // tests check those calls.
    void Create() { Manager = engine::GameObject::Create("Notifications")->AddComponent<LocalNotificationManager>(); }

    static std::string Text(const std::string& key) { return MyClasses::MyLocalizationManager::Instance()->LoadKey(key); }

    platform::ScriptedNotificationService* Outbox { nullptr };
    LocalNotificationManager* Manager { nullptr };
};

} // namespace

TEST_F(LocalNotificationTest, FreeGiftReminderTimeFromClampedValues)
{
    constexpr int64_t MAX = LocalNotificationManager::MAX_DELAY_SECOND;
    // The delay is the whole seconds left until the gift, with the past counted as 0 and the far
    // future cut to MAX. If no more than 60 are left, the remote period, held between 0 and MAX,
    // is added: 61 s stays 61, while 60.999 s drops to 60 and gives 60 + 18,000 = 18,060. The cut
    // applies to each part and not to the sum, so the last row exceeds MAX by 30. For INT64_MIN a
    // plain subtraction of the current time would overflow.
    struct Case {
        const char* Name;
        int64_t FreeGiftTimestamp;
        int RemoteGiftSecond;
        int64_t Expected;
    } cases[] = {
        { "due in 61 s", NOW_MS + 61'000, 18'000, 61 },
        { "due in 60 s", NOW_MS + 60'000, 18'000, 18'060 },
        { "fractions are dropped", NOW_MS + 60'999, 18'000, 18'060 },
        { "already due", NOW_MS - 5'000, 18'000, 18'000 },
        { "never set", 0, 18'000, 18'000 },
        { "far ahead", NOW_MS + 100LL * 24 * 3600 * 1000, 18'000, MAX },
        { "the furthest timestamp", INT64_MAX, 18'000, MAX },
        { "the earliest timestamp", INT64_MIN, 18'000, 18'000 },
        { "a negative remote period", 0, -50, 0 },
        { "a huge remote period", NOW_MS + 30'000, INT_MAX, 30 + MAX },
    };
    for (const auto& c : cases)
        EXPECT_EQ(LocalNotificationManager::FreeGiftReminderSecond(c.FreeGiftTimestamp, NOW_MS, c.RemoteGiftSecond), c.Expected) << c.Name;
}

TEST_F(LocalNotificationTest, GoingToTheBackgroundSchedulesSixRemindersAndComingBackCancelsThem)
{
    Create();
    ASSERT_EQ(Outbox->Channels().size(), 1u);
    const auto& channel = Outbox->Channels()[0];
    EXPECT_EQ(channel.Id, "tandeo_notify");
    EXPECT_EQ(channel.Name, engine::Application::ProductName());
    EXPECT_EQ(channel.Description, "Notification for Tandeo");
    EXPECT_EQ(channel.Importance, 4);
    EXPECT_EQ(Outbox->Calls(), (std::vector<std::string> { "RegisterChannel(tandeo_notify)", "CancelAll" }));

    ProfileManager::Instance().SetFreeGiftTimestamp(NOW_MS + 61'000);
    // The draws must be queued before the switch to the background, since that is when the texts
    // are chosen. Draws one and four pick a free-gift text, the other four a we-miss-you text.
    ScriptedRandomScope draws({ RandomDraw::Int(3), RandomDraw::Int(0), RandomDraw::Int(5), RandomDraw::Int(1), RandomDraw::Int(2), RandomDraw::Int(4) });
    engine::App::SetInBackground(true);
    EXPECT_EQ(draws.Draws(), (std::vector<RandomDraw> { RandomDraw::IntIn(0, 4), RandomDraw::IntIn(0, 6), RandomDraw::IntIn(0, 6),
                                 RandomDraw::IntIn(0, 4), RandomDraw::IntIn(0, 6), RandomDraw::IntIn(0, 6) }));
    // After the gift reminder the times are 23, 71, 95, 167 and 335 hours, which is one hour short
    // of 1, 3, 4, 7 and 14 days. The 95-hour reminder pairs the we-miss-you title with a free-gift
    // text.
    struct Expected {
        int64_t Second;
        const char* Title;
        const char* Text;
    } expected[] = {
        { 61, "NOTIFICATION_FREE_GIFT_TITLE", "NOTIFICATION_FREE_GIFT_DESCRIPTION_3" },
        { 82'800, "NOTIFICATION_WE_MISS_YOU_TITLE", "NOTIFICATION_WE_MISS_YOU_DESCRIPTION_0" },
        { 255'600, "NOTIFICATION_WE_MISS_YOU_TITLE", "NOTIFICATION_WE_MISS_YOU_DESCRIPTION_5" },
        { 342'000, "NOTIFICATION_WE_MISS_YOU_TITLE", "NOTIFICATION_FREE_GIFT_DESCRIPTION_1" },
        { 601'200, "NOTIFICATION_WE_MISS_YOU_TITLE", "NOTIFICATION_WE_MISS_YOU_DESCRIPTION_2" },
        { 1'206'000, "NOTIFICATION_WE_MISS_YOU_TITLE", "NOTIFICATION_WE_MISS_YOU_DESCRIPTION_4" },
    };
    const auto& pending = Outbox->Pending();
    // The loop indexes expected by the position in pending, so a different count has to stop the
    // test here.
    ASSERT_EQ(pending.size(), std::size(expected));
    for (size_t i = 0; i < pending.size(); ++i) {
        SCOPED_TRACE(i);
        const auto& [channelId, n] = pending[i];
        EXPECT_EQ(channelId, "tandeo_notify");
        EXPECT_EQ(n.FireTimeMs, NOW_MS + expected[i].Second * 1000);
        // Both sides use the same lookup and would also match if it merely returned the key; the
        // inequality that follows rules this out.
        EXPECT_EQ(n.Title, Text(expected[i].Title));
        EXPECT_NE(n.Title, expected[i].Title) << "the shipped table has the text";
        EXPECT_EQ(n.Text, Text(expected[i].Text));
        EXPECT_NE(n.Text, expected[i].Text);
        EXPECT_EQ(n.SmallIcon, "icon_small");
        EXPECT_EQ(n.LargeIcon, "icon_large");
        EXPECT_EQ(n.Colour, glm::vec4(0, 1, 1, 1));
        EXPECT_TRUE(n.BigTextStyle);
    }

    engine::App::SetInBackground(false);
    EXPECT_TRUE(Outbox->Pending().empty()) << "the return cancels what is pending";
    EXPECT_EQ(Outbox->Calls().back(), "CancelAll");
}

TEST_F(LocalNotificationTest, WithTheSwitchOffOnlyTheCancellingHappens)
{
    Create();
    // Turned off after creation, so the setting has to be read when the game leaves and not
    // remembered from the start.
    ProfileManager::Instance().SetIsNotification(false);
    engine::App::SetInBackground(true);
    EXPECT_TRUE(Outbox->Pending().empty());
    engine::App::SetInBackground(false);
    engine::App::SetFocused(false);
    engine::App::SetFocused(true);
    // Five events happen after the registration, creation included, but four cancels are expected:
    // one of the two focus changes adds none.
    EXPECT_EQ(Outbox->Calls(), (std::vector<std::string> { "RegisterChannel(tandeo_notify)", "CancelAll", "CancelAll", "CancelAll", "CancelAll" }))
        << "creation, the trip away, the return and the focus each cancel";
}
