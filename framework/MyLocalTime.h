#pragma once
#include <chrono>
#include <cstdint>

namespace MyClasses {

// The system clock as milliseconds since 1970-01-01 00:00 UTC (every stored timestamp), and the
// calendar conversions around it. "Today" and "this week" are UTC days.
class MyLocalTime {
public:
    using Ticks = std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>;
    // A UTC clock reading.
    using DateTime = std::chrono::sys_time<Ticks>;
    // A reading of the device's local clock.
    using LocalDateTime = std::chrono::local_time<Ticks>;

    static DateTime EpochTime() { return DateTime {}; }
    static int64_t CurrentUnixTime();
    static int64_t TodayUnixTime();
    static int64_t TomorrowUnixTime();

    // Today's 00:00 UTC plus `milliseconds`.
    static DateTime GetTimeSinceToday(int64_t milliseconds);
    // The Monday of the current UTC week at 00:00 plus `milliseconds`.
    static DateTime GetTimeSinceMonday(int64_t milliseconds);
    static DateTime GetTimeSinceUnixEpoch(int64_t milliseconds);

    // Fractions of a millisecond are dropped.
    static int64_t ConvertDateTimeToUnixTime(DateTime date);
    // Reads `date` as the device's local clock, with the zone offset in force at that date.
    static int64_t ConvertDateLocalTimeToUnixTime(LocalDateTime date);

    // Today's 00:00 UTC + begin <= now <= today's 00:00 UTC + end.
    static bool IsThisMomentInTimeRangeOfToday(int64_t beginMilliseconds, int64_t endMilliseconds);

private:
    static DateTime Now();
};

} // namespace MyClasses
