/*
 * Checks calendar arithmetic, strict parsing and behaviour at the ends of the range, with results
 * that can be worked out by hand.
 */
#include "engine/base/date_time.h"

#include <gtest/gtest.h>

#include <limits>

TEST(DateTime, AgreesWithTheCalendar) {
    const DateTime friday(2027, 3, 12, 21, 30, 5);
    EXPECT_EQ(friday.UnixSeconds(), 1804887005);
    EXPECT_EQ(friday.Weekday(), DayOfWeek::Friday);
    // March has 31 days, so the 12th plus 20 is April 1st; Date drops the time of day.
    EXPECT_EQ(friday.AddDays(20).Date().ToString(), "04/01/2027 00:00:00");
    EXPECT_EQ(friday.ToString("yyyyMMdd"), "20270312");
    EXPECT_EQ(DateTime::FromUnixSeconds(0).Ticks(), 621355968000000000);
    // February 29th has no match in 2029 and falls back to the 28th.
    EXPECT_EQ(DateTime(2028, 2, 29, 8).AddYears(1), DateTime(2029, 2, 28, 8));

    const TimeSpan left = DateTime(2027, 3, 14, 22) - friday;
    EXPECT_EQ(std::tuple(left.Days(), left.Hours(), left.Minutes(), left.Seconds()), std::tuple(2, 0, 29, 55));
}

TEST(DateTime, ParsesStrictly) {
    EXPECT_EQ(DateTime::Parse("12/20/2026 23:59:59"), DateTime(2026, 12, 20, 23, 59, 59));
    EXPECT_EQ(DateTime::Parse("2021/10/01", "yyyy/MM/dd"), DateTime(2021, 10, 1));
    for (const char* text : {"", "12/20/2026", "02/29/2027 00:00:00", "13/01/2026 00:00:00", "12/20/2026 24:00:00",
                             "12-20-2026 00:00:00", "12/-1/2026 00:00:00", "12/20/0000 00:00:00"})
        EXPECT_FALSE(DateTime::Parse(text)) << text;
}

TEST(DateTime, StopsAtItsEndsWhateverNumberWasStored) {
    using Limits = std::numeric_limits<int64_t>;
    EXPECT_EQ(DateTime::FromUnixSeconds(Limits::max()).ToString(), "12/31/9999 23:59:59");
    // Both the conversion and the sum stop at the earliest date; plain 64-bit addition of the two
    // minimums would overflow.
    EXPECT_EQ(DateTime::FromTicks(Limits::min()) + TimeSpan{Limits::min()}, DateTime());
}
