#include "framework/MyLocalTime.h"

#include "engine/Time.h"

#include <ctime>

namespace MyClasses {

using namespace std::chrono;

MyLocalTime::DateTime MyLocalTime::Now() { return DateTime { milliseconds { engine::Clock::NowMs() } }; }

int64_t MyLocalTime::CurrentUnixTime() { return ConvertDateTimeToUnixTime(Now()); }

int64_t MyLocalTime::TodayUnixTime() { return ConvertDateTimeToUnixTime(GetTimeSinceToday(0)); }

int64_t MyLocalTime::TomorrowUnixTime() { return ConvertDateTimeToUnixTime(GetTimeSinceToday(86'400'000)); }

MyLocalTime::DateTime MyLocalTime::GetTimeSinceToday(int64_t milliseconds)
{
    return DateTime { floor<days>(Now()) } + std::chrono::milliseconds { milliseconds };
}

MyLocalTime::DateTime MyLocalTime::GetTimeSinceMonday(int64_t milliseconds)
{
    sys_days today = floor<days>(Now());
    // Days since Monday: Monday 0 ... Sunday 6.
    unsigned sinceMonday = (weekday { today }.c_encoding() + 6) % 7;
    return DateTime { today - days { sinceMonday } } + std::chrono::milliseconds { milliseconds };
}

MyLocalTime::DateTime MyLocalTime::GetTimeSinceUnixEpoch(int64_t milliseconds) { return EpochTime() + std::chrono::milliseconds { milliseconds }; }

int64_t MyLocalTime::ConvertDateTimeToUnixTime(DateTime date) { return duration_cast<milliseconds>(date - EpochTime()).count(); }

int64_t MyLocalTime::ConvertDateLocalTimeToUnixTime(LocalDateTime date)
{
    local_days day = floor<days>(date);
    year_month_day ymd { day };
    hh_mm_ss clock { floor<seconds>(date - day) };
    std::tm fields {};
    fields.tm_year = static_cast<int>(ymd.year()) - 1900;
    fields.tm_mon = static_cast<int>(static_cast<unsigned>(ymd.month())) - 1;
    fields.tm_mday = static_cast<int>(static_cast<unsigned>(ymd.day()));
    fields.tm_hour = static_cast<int>(clock.hours().count());
    fields.tm_min = static_cast<int>(clock.minutes().count());
    fields.tm_sec = static_cast<int>(clock.seconds().count());
    fields.tm_isdst = -1;
    std::time_t utcSeconds = std::mktime(&fields);
    Ticks fraction = date - floor<seconds>(date);
    return duration_cast<std::chrono::milliseconds>(seconds { utcSeconds } + fraction).count();
}

bool MyLocalTime::IsThisMomentInTimeRangeOfToday(int64_t beginMilliseconds, int64_t endMilliseconds)
{
    DateTime now = Now();
    DateTime midnight { floor<days>(now) };
    return midnight + milliseconds { beginMilliseconds } <= now && now <= midnight + milliseconds { endMilliseconds };
}

} // namespace MyClasses
