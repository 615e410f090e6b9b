/*
 * Tests the desktop notification service, which keeps waiting notifications and channels in a JSON
 * file, and its scripted counterpart, which records calls in memory. A channel has to be
 * registered before a notification can be sent to it; otherwise the send is refused. The desktop
 * tests check the file from both sides: what a service writes to it, and what a new service makes
 * of sound, damaged or partly bad content.
 */
#include "PlatformTest.h"

#include "platform/DesktopNotificationService.h"
#include "platform/ScriptedNotificationService.h"

#include <nlohmann/json.hpp>

using namespace platform;
using Sent = DesktopNotificationService::Sent;

namespace {
class NotificationTest : public PlatformTest {
protected:
    static NotificationChannel Channel() { return { "tandeo_notify", "Tandeo", "Notification for Tandeo" }; }
    static LocalNotification Note(std::string title, int64_t at)
    {
        LocalNotification n;
        // The title is moved in first and the text is then built from n.Title, because the
        // parameter no longer holds its value after the move.
        n.Title = std::move(title);
        n.Text = "text of " + n.Title;
        n.FireTimeMs = at;
        return n;
    }
};
} // namespace

TEST_F(NotificationTest, OutboxFileHoldsWhatIsWaitingAcrossRuns)
{
    {
        // The inner scope ends this service before the file is read, so the checks below see just
        // what it left on disk.
        DesktopNotificationService service;
        service.RegisterChannel(Channel());
        EXPECT_TRUE(service.Send(Note("Gift", 1'700'000'000'000), "tandeo_notify"));
        EXPECT_TRUE(service.Send(Note("Miss you", 1'700'082'800'000), "tandeo_notify"));
        EXPECT_FALSE(service.Send(Note("Lost", 1), "other"));
        EXPECT_TRUE(Logs.Contains("[DesktopNotificationService] Send(): no channel \"other\" is registered; the notification is dropped"));
    }
    auto file = nlohmann::json::parse(ReadServiceFile("notifications.json"));
    EXPECT_EQ(file["outbox"].size(), 2u);
    // The second entry keeps the order of sending. Its time is 82,800,000 ms, or 23 hours, after
    // the first; such values do not fit in 32 bits.
    EXPECT_EQ(file["outbox"][1], (nlohmann::json { { "channel", "tandeo_notify" }, { "time", 1'700'082'800'000 }, { "title", "Miss you" }, { "text", "text of Miss you" } }));
    EXPECT_EQ(file["channels"][0]["description"], "Notification for Tandeo");

    // A second object plays the next run of the game. It gets the outbox and the channel from the
    // file, so it can send without registering again.
    DesktopNotificationService next;
    EXPECT_EQ(next.Outbox().size(), 2u);
    EXPECT_TRUE(next.Send(Note("Again", 5), "tandeo_notify")) << "the channel is remembered";
    next.CancelAll();
    EXPECT_TRUE(next.Outbox().empty());
    // Read while the service is still alive: cancelling has to update the file at once and not
    // wait for the destructor.
    EXPECT_TRUE(nlohmann::json::parse(ReadServiceFile("notifications.json"))["outbox"].empty());
}

TEST_F(NotificationTest, DamagedOutboxStartsEmptyAndBadEntriesAreSkipped)
{
    // Damage is judged at two levels. Text that is not JSON, or an outbox that is not a list,
    // discards the whole file with a log line. In a proper list the bad entries alone are dropped:
    // of the three in the last case, one has text for its time and one is a bare number, so one is
    // kept and no damage is logged.
    struct Case {
        const char* File;
        size_t Kept;
        bool Logged;
    };
    const Case cases[] = {
        { "{ nope", 0, true },
        { "{ \"outbox\": 5 }", 0, true },
        { R"({ "outbox": [ { "channel": "c", "time": 1, "title": "t", "text": "x" }, { "channel": "c", "time": "soon", "title": "t", "text": "x" }, 7 ] })", 1, false },
    };
    for (auto& c : cases) {
        WriteServiceFile("notifications.json", c.File);
        // Without this, the line logged for an earlier case would count for the last one, which
        // expects none.
        Logs.Clear();
        DesktopNotificationService service;
        EXPECT_EQ(service.Outbox().size(), c.Kept) << c.File;
        EXPECT_EQ(Logs.Contains("is damaged; starting with an empty outbox"), c.Logged) << c.File;
    }
}

TEST_F(NotificationTest, OutboxIsBounded)
{
    DesktopNotificationService service;
    service.RegisterChannel(Channel());
    for (size_t i = 0; i < DesktopNotificationService::MAX_OUTBOX; ++i)
        ASSERT_TRUE(service.Send(Note("n", static_cast<int64_t>(i)), "tandeo_notify"));
    // A full outbox turns the newcomer away and keeps what it already holds.
    EXPECT_FALSE(service.Send(Note("one too many", 0), "tandeo_notify"));
    EXPECT_EQ(service.Outbox().size(), DesktopNotificationService::MAX_OUTBOX);
}

TEST_F(NotificationTest, ScriptedServiceKeepsChannelsPendingAndCalls)
{
    ScriptedNotificationService service;
    EXPECT_FALSE(service.Send(Note("early", 1), "tandeo_notify"));
    service.RegisterChannel(Channel());
    service.RegisterChannel(Channel());
    EXPECT_TRUE(service.Send(Note("Gift", 2), "tandeo_notify"));
    EXPECT_EQ(service.Channels().size(), 1u);
    ASSERT_EQ(service.Pending().size(), 1u);
    EXPECT_EQ(service.Pending()[0].second.FireTimeMs, 2);
    service.CancelAll();
    EXPECT_TRUE(service.Pending().empty());
    // Calls are recorded whether or not they have an effect: the refused send and the repeated
    // registration are both listed, although one channel exists and one notification was pending.
    EXPECT_EQ(service.Calls(), (std::vector<std::string> { "Send(tandeo_notify, 1, early)", "RegisterChannel(tandeo_notify)", "RegisterChannel(tandeo_notify)",
                                   "Send(tandeo_notify, 2, Gift)", "CancelAll" }));
}
