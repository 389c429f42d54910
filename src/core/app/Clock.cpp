/*
 * Converts between calendar dates and day counts from 1970-01-01 using 400-year era arithmetic,
 * with weekdays numbered 1 for Sunday through 7 for Saturday. SystemClock reads the wall clock and
 * breaks it into a local moment. FakeClock moves its stored moment by turning it into a total of
 * seconds, adding, and converting back through the same arithmetic. SystemRandom draws uniform
 * doubles from splitmix64, seeded from the local time of day and a process-wide counter.
 * FakeRandom replays a fixed list.
 */
#include "core/app/Clock.h"

#include <atomic>
#include <chrono>
#include <ctime>

#include "core/app/LocalTime.h"

namespace zicalc {

namespace {

// The wall clock as whole seconds and the nanoseconds within the second.
struct WallTime final {
    std::time_t seconds;
    long nanoseconds;
};

// Floors toward negative infinity, so nanoseconds stays in [0, 1e9) before 1970: ns = -1 gives
// seconds -1 and nanoseconds 999999999.
WallTime WallNow()
{
    const auto ns =
        std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    const auto secondsPart = ns / 1000000000 - (ns % 1000000000 < 0 ? 1 : 0);
    return {static_cast<std::time_t>(secondsPart), static_cast<long>(ns - secondsPart * 1000000000)};
}

// Rounds toward negative infinity: FloorDiv(-1, 400) gives -1, where plain division gives 0.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b)
{
    const std::int64_t q = a / b;
    return (a % b != 0 && ((a < 0) != (b < 0))) ? q - 1 : q;
}

struct CivilDate final {
    int year;
    int month;
    int day;
};

// Inverse of DaysFromCivil (same era arithmetic).
CivilDate CivilFromDays(std::int64_t days)
{
    // The shift makes day 0 fall on 0000-03-01, and 146097 is the number of days in a 400-year
    // era.
    days += 719468;
    const std::int64_t era = FloorDiv(days, 146097);
    const std::int64_t doe = days - era * 146097;                                    // [0, 146096]
    const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;  // [0, 399]
    const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);                // [0, 365]
    const std::int64_t mp = (5 * doy + 2) / 153;                                     // [0, 11], March first
    const int day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    const int month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    // January and February are the tail of a March-based year, so they belong to the next civil
    // year.
    const int year = static_cast<int>(yoe + era * 400 + (month <= 2 ? 1 : 0));
    return {year, month, day};
}

// Works for negative day counts: -5 gives (-1 % 7) + 7 = 6, then 7, which is Saturday.
int WeekdayFromDays(std::int64_t days)
{
    // 1970-01-01 was a Thursday (5).
    const std::int64_t r = (days + 4) % 7;
    return static_cast<int>(r < 0 ? r + 7 : r) + 1;
}

}  // namespace

// Counts years from March, so the leap day falls last. Checking 1970-01-01: y = 1969, era = 4, yoe
// = 369, doy = 306, doe = 135080, and 584388 + 135080 - 719468 = 0.
std::int64_t DaysFromCivil(int year, int month, int day)
{
    const std::int64_t y = static_cast<std::int64_t>(year) - (month <= 2 ? 1 : 0);
    const std::int64_t era = FloorDiv(y, 400);
    const std::int64_t yoe = y - era * 400;                                                  // [0, 399]
    const std::int64_t doy = (153 * (month > 2 ? month - 3 : month + 9) + 2) / 5 + day - 1;  // [0, 365]
    const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;                          // [0, 146096]
    return era * 146097 + doe - 719468;
}

int WeekdayOf(int year, int month, int day)
{
    return WeekdayFromDays(DaysFromCivil(year, month, day));
}

// tm_year counts from 1900 and tm_mon from 0. tm_wday counts from 0 for Sunday, so adding 1
// matches the WeekdayFromDays numbering. Milliseconds are truncated from nanoseconds.
LocalMoment SystemClock::Now() const
{
    const WallTime ts = WallNow();
    const std::tm tm = LocalTimeOf(ts.seconds);
    LocalMoment now;
    now.year = tm.tm_year + 1900;
    now.month = tm.tm_mon + 1;
    now.day = tm.tm_mday;
    now.hour = tm.tm_hour;
    now.minute = tm.tm_min;
    now.second = tm.tm_sec > 59 ? 59 : tm.tm_sec;  // a leap second shows as :59
    now.millisecond = static_cast<int>(ts.nanoseconds / 1000000);
    now.weekday = tm.tm_wday + 1;
    return now;
}

// Treats every day as exactly 86400 s, with no time zone. FloorDiv keeps the time of day in [0,
// 86399] for negative steps too: 23:59:30 plus 45 gives 00:00:15 the next day. The millisecond
// field is left as it was.
void FakeClock::AdvanceSeconds(std::int64_t seconds)
{
    const std::int64_t total =
        DaysFromCivil(now_.year, now_.month, now_.day) * 86400 + now_.SecondsSinceMidnight() + seconds;
    const std::int64_t days = FloorDiv(total, 86400);
    const std::int64_t ofDay = total - days * 86400;
    const CivilDate date = CivilFromDays(days);
    now_.year = date.year;
    now_.month = date.month;
    now_.day = date.day;
    now_.hour = static_cast<int>(ofDay / 3600);
    now_.minute = static_cast<int>(ofDay / 60 % 60);
    now_.second = static_cast<int>(ofDay % 60);
    now_.weekday = WeekdayFromDays(days);
}

namespace {

// splitmix64: a full-period 64-bit generator whose output passes the usual statistical batteries.
std::uint64_t SplitMix64(std::uint64_t& state)
{
    std::uint64_t z = (state += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

}  // namespace

// Seeding here means Next can be called straight after construction.
SystemRandom::SystemRandom()
{
    ReseedFromTimeOfDay();
}

// The largest value is (2^53 - 1) / 2^53, which is just below 1.
double SystemRandom::Next()
{
    // The top 53 bits fill a double's mantissa exactly: uniform on [0, 1), never 1.
    return static_cast<double>(SplitMix64(state_) >> 11) * 0x1.0p-53;
}

void SystemRandom::ReseedFromTimeOfDay()
{
    const WallTime ts = WallNow();
    const std::tm tm = LocalTimeOf(ts.seconds);
    // The seed depends only on the time of day, so the same instant on different days gives the
    // same seed, apart from the counter.
    const std::uint64_t sinceMidnight = static_cast<std::uint64_t>(tm.tm_hour * 3600 + tm.tm_min * 60 + tm.tm_sec);
    // The counter only matters when the clock has not moved between two reseeds.
    static std::atomic<std::uint64_t> reseeds{0};
    state_ = sinceMidnight * 1000000000ULL + static_cast<std::uint64_t>(ts.nanoseconds) +
             reseeds.fetch_add(1) * 0xD1B54A32D192ED03ULL;
}

// Cycles through the list by index modulo its size: {0.1, 0.7} gives 0.1, 0.7, 0.1, and so on. An
// empty list returns 0.0 but still advances the index.
double FakeRandom::Next()
{
    if (values_.empty()) {
        ++next_;
        return 0.0;
    }
    return values_[next_++ % values_.size()];
}

}  // namespace zicalc
