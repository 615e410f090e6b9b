/*
 * Checks the time helpers against a clock that the tests set by hand, in milliseconds since the
 * Unix epoch, so that exact results can be expected. Day and week limits are taken in UTC, while
 * conversions of local readings depend on the time zone of the process, which ScopedZone swaps for
 * the length of a test. The countdown timer needs no clock and moves only through the time passed
 * to Update.
 */
#include <gtest/gtest.h>

#include "engine/Time.h"
#include "framework/MyLocalTime.h"
#include "framework/MyOnlineTime.h"
#include "framework/MyTimer.h"

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

using MyClasses::MyLocalTime;
using namespace std::chrono;

namespace {
constexpr int64_t DAY = 86'400'000;
// Sunday 2024-03-10 15:30:00.250 UTC.
constexpr int64_t SUNDAY_AFTERNOON = 1710084600250;
constexpr int64_t SUNDAY_MIDNIGHT = 1710028800000;

class LocalTimeTest : public ::testing::Test {
protected:
    void SetNow(int64_t ms)
    {
        // The value is captured by copy, so the clock stands still at it until the next SetNow.
        engine::Clock::SetSource([ms] { return ms; });
    }
    // The clock source is shared by the process; left in place, it would freeze time for the tests
    // that follow.
    void TearDown() override { engine::Clock::ResetSource(); }
};

// Runs with the process's local zone set to `zone`, then restores it.
class ScopedZone {
public:
    explicit ScopedZone(const char* zone)
    {
        // Copied to a string before setenv, which may invalidate the pointer that getenv returned.
        if (const char* old = std::getenv("TZ"))
            _old = old;
        setenv("TZ", zone, 1);
        tzset();
    }
    ~ScopedZone()
    {
        // A variable that was not set has to be removed again, since an empty TZ is not the same
        // as none.
        if (_old)
            setenv("TZ", _old->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }

private:
    std::optional<std::string> _old;
};
} // namespace

TEST_F(LocalTimeTest, DaysAndWeeksAreUtc)
{
    SetNow(SUNDAY_AFTERNOON);
    EXPECT_EQ(MyLocalTime::CurrentUnixTime(), SUNDAY_AFTERNOON);
    EXPECT_EQ(MyLocalTime::TodayUnixTime(), SUNDAY_MIDNIGHT);
    EXPECT_EQ(MyLocalTime::TomorrowUnixTime() - MyLocalTime::TodayUnixTime(), DAY);
    EXPECT_EQ(MyLocalTime::ConvertDateTimeToUnixTime(MyLocalTime::GetTimeSinceToday(90'000)), SUNDAY_MIDNIGHT + 90'000);
    // The week starts on Monday: six days before a Sunday.
    EXPECT_EQ(MyLocalTime::ConvertDateTimeToUnixTime(MyLocalTime::GetTimeSinceMonday(0)), SUNDAY_MIDNIGHT - 6 * DAY);

    // One millisecond into a Monday, the week starts on that same day.
    SetNow(SUNDAY_MIDNIGHT + DAY + 1);
    EXPECT_EQ(MyLocalTime::ConvertDateTimeToUnixTime(MyLocalTime::GetTimeSinceMonday(5)), SUNDAY_MIDNIGHT + DAY + 5);
    // The last millisecond of Saturday belongs to the same week as the Sunday after it, so the
    // expected Monday is the one from above.
    SetNow(SUNDAY_MIDNIGHT - 1);
    EXPECT_EQ(MyLocalTime::ConvertDateTimeToUnixTime(MyLocalTime::GetTimeSinceMonday(0)), SUNDAY_MIDNIGHT - 6 * DAY);
}

TEST_F(LocalTimeTest, ConversionsDropFractionsOfAMillisecond)
{
    // This is 1999.9 ms, cut to 1999. The date before the epoch below is -1.5 ms and gives -1, so
    // the cut goes toward zero and not down to -2.
    auto date = MyLocalTime::EpochTime() + seconds { 1 } + microseconds { 999'900 };
    EXPECT_EQ(MyLocalTime::ConvertDateTimeToUnixTime(date), 1999);
    EXPECT_EQ(MyLocalTime::ConvertDateTimeToUnixTime(MyLocalTime::GetTimeSinceUnixEpoch(SUNDAY_AFTERNOON)), SUNDAY_AFTERNOON);
    EXPECT_EQ(MyLocalTime::ConvertDateTimeToUnixTime(MyLocalTime::EpochTime() - microseconds { 1500 }), -1);
}

TEST_F(LocalTimeTest, LocalReadingsUseTheZoneOffsetOfTheirDate)
{
    // In a POSIX zone string the offset is what is added to local time to get UTC, so "-1" means
    // one hour ahead of UTC.
    ScopedZone zone("CET-1CEST,M3.5.0,M10.5.0/3");
    auto reading = [](int y, unsigned m, unsigned d, int h) {
        return MyLocalTime::LocalDateTime { local_days { year { y } / m / d } + hours { h } };
    };
    // Winter: UTC+1; summer: UTC+2.
    EXPECT_EQ(MyLocalTime::ConvertDateLocalTimeToUnixTime(reading(2024, 1, 15, 13)), 1705320000000);
    EXPECT_EQ(MyLocalTime::ConvertDateLocalTimeToUnixTime(reading(2024, 7, 15, 14) + milliseconds { 7 }), 1721044800007);
}

TEST_F(LocalTimeTest, RangeOfTodayIncludesBothEnds)
{
    SetNow(SUNDAY_AFTERNOON);
    const int64_t sinceMidnight = SUNDAY_AFTERNOON - SUNDAY_MIDNIGHT;
    EXPECT_TRUE(MyLocalTime::IsThisMomentInTimeRangeOfToday(0, DAY));
    EXPECT_TRUE(MyLocalTime::IsThisMomentInTimeRangeOfToday(sinceMidnight, sinceMidnight));
    EXPECT_FALSE(MyLocalTime::IsThisMomentInTimeRangeOfToday(sinceMidnight + 1, DAY));
    // A range whose start lies after its end contains no moment; it does not wrap past midnight.
    EXPECT_FALSE(MyLocalTime::IsThisMomentInTimeRangeOfToday(DAY, 0));
}

TEST_F(LocalTimeTest, OnlineTimeKeepsTheOffsetToTheServer)
{
    SetNow(1000);
    // The offset becomes 6000 - 1000 = 5000, so a local clock of 2000 reads as 7000 online.
    MyClasses::MyOnlineTime::SyncOnlineTime(6000);
    SetNow(2000);
    EXPECT_EQ(MyClasses::MyOnlineTime::CurrentUnixTime(), 7000);
    EXPECT_EQ(MyLocalTime::ConvertDateTimeToUnixTime(MyClasses::MyOnlineTime::CurrentDateTime()), 7000);
    // Local and server time are both 2000 here, which brings the shared offset back to 0 for later
    // tests.
    MyClasses::MyOnlineTime::SyncOnlineTime(2000);
}

TEST(MyTimerTest, CountsDownToZeroAndReportsTheEndOnce)
{
    MyClasses::MyTimer timer(1.0f);
    EXPECT_FLOAT_EQ(timer.GetPercent(), 0.0f);
    for (int i = 0; i < 3; ++i) {
        // Asked before each step, with 1.0, 0.6 and 0.2 s left. The third step passes the end by
        // 0.2 s, yet the percentage stops at 1.
        EXPECT_FALSE(timer.IsJustDone());
        timer.Update(0.4f);
    }
    EXPECT_TRUE(timer.IsDone());
    EXPECT_FLOAT_EQ(timer.GetPercent(), 1.0f);
    EXPECT_TRUE(timer.IsJustDone());
    // Asking uses up the report, so a second call gives false until SetTime starts a new
    // countdown.
    EXPECT_FALSE(timer.IsJustDone());
    timer.Update(0.4f);
    EXPECT_FALSE(timer.IsJustDone());

    timer.SetTime(2.0f);
    timer.Update(0.5f);
    EXPECT_FLOAT_EQ(timer.GetPercent(), 0.25f);
    EXPECT_FLOAT_EQ(timer.TotalTime(), 2.0f);
    timer.Update(5.0f);
    EXPECT_TRUE(timer.IsJustDone());

    // A timer of zero length counts as complete instead of dividing by zero.
    EXPECT_FLOAT_EQ(MyClasses::MyTimer(0.0f).GetPercent(), 1.0f);
}
