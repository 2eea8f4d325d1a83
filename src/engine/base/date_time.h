#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

/// A length of time, counted in ticks of 100 ns, the unit in which the profile stores it.
struct TimeSpan {
    static constexpr int64_t ticksPerMillisecond = 10'000;
    static constexpr int64_t ticksPerSecond = 1000 * ticksPerMillisecond;
    static constexpr int64_t ticksPerMinute = 60 * ticksPerSecond;
    static constexpr int64_t ticksPerHour = 60 * ticksPerMinute;
    static constexpr int64_t ticksPerDay = 24 * ticksPerHour;

    int64_t ticks = 0;

    static constexpr TimeSpan FromMilliseconds(int64_t count) { return {count * ticksPerMillisecond}; }
    /// To the nearest millisecond.
    static TimeSpan FromSeconds(double seconds);
    static constexpr TimeSpan FromMinutes(int64_t count) { return {count * ticksPerMinute}; }
    static constexpr TimeSpan FromHours(int64_t count) { return {count * ticksPerHour}; }
    static constexpr TimeSpan FromDays(int64_t count) { return {count * ticksPerDay}; }

    /// The parts that a countdown shows: 26 hours are 1 day and 2 hours. All are negative for a negative span.
    constexpr int Days() const { return static_cast<int>(ticks / ticksPerDay); }
    constexpr int Hours() const { return static_cast<int>(ticks / ticksPerHour % 24); }
    constexpr int Minutes() const { return static_cast<int>(ticks / ticksPerMinute % 60); }
    constexpr int Seconds() const { return static_cast<int>(ticks / ticksPerSecond % 60); }

    constexpr double TotalSeconds() const { return static_cast<double>(ticks) / ticksPerSecond; }
    constexpr double TotalMinutes() const { return static_cast<double>(ticks) / ticksPerMinute; }
    constexpr double TotalHours() const { return static_cast<double>(ticks) / ticksPerHour; }
    constexpr double TotalDays() const { return static_cast<double>(ticks) / ticksPerDay; }

    friend constexpr auto operator<=>(TimeSpan, TimeSpan) = default;
    friend constexpr TimeSpan operator+(TimeSpan a, TimeSpan b) { return {a.ticks + b.ticks}; }
    friend constexpr TimeSpan operator-(TimeSpan a, TimeSpan b) { return {a.ticks - b.ticks}; }
};

enum class DayOfWeek { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

/// A date and a time of day in the years 1 to 9999; arithmetic stops at those ends. It carries no zone: whether one
/// is local or UTC is for its holder to know.
class DateTime {
public:
    /// The form in which the features store their dates.
    static constexpr std::string_view storedPattern = "MM/dd/yyyy HH:mm:ss";

    /// The earliest date-time there is.
    constexpr DateTime() = default;
    /// Throws when there is no such date or time.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    /// By the device's clock, which the player can set.
    static DateTime UtcNow();
    static DateTime Now() { return UtcNow().ToLocal(); }
    static DateTime Today() { return Now().Date(); }
    /// The device's local time minus UTC.
    static TimeSpan Zone();

    /// Ticks count from 1 January of the year 1.
    static DateTime FromTicks(int64_t ticks);
    static DateTime FromUnixSeconds(int64_t seconds);
    int64_t Ticks() const { return ticks; }
    /// Reads this as UTC; call `ToUtc()` first on a local date-time.
    int64_t UnixSeconds() const;
    DateTime ToLocal() const { return *this + Zone(); }
    DateTime ToUtc() const { return *this - Zone(); }

    /// A pattern is made of yyyy, MM, dd, HH, mm and ss; every other character stands for itself.
    std::string ToString(std::string_view pattern = storedPattern) const;
    /// Absent unless the whole text follows the pattern and names a real date.
    static std::optional<DateTime> Parse(std::string_view text, std::string_view pattern = storedPattern);

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return TimeOfDay().Hours(); }
    int Minute() const { return TimeOfDay().Minutes(); }
    int Second() const { return TimeOfDay().Seconds(); }
    DayOfWeek Weekday() const;
    /// The midnight that began this day.
    DateTime Date() const { return *this - TimeOfDay(); }
    TimeSpan TimeOfDay() const { return {ticks % TimeSpan::ticksPerDay}; }

    DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }
    DateTime AddHours(int hours) const { return *this + TimeSpan::FromHours(hours); }
    DateTime AddDays(int days) const { return *this + TimeSpan::FromDays(days); }
    /// 29 February becomes the 28th in a year that has none.
    DateTime AddYears(int years) const;

    friend constexpr auto operator<=>(DateTime, DateTime) = default;
    DateTime operator+(TimeSpan span) const;
    DateTime operator-(TimeSpan span) const;
    TimeSpan operator-(DateTime earlier) const { return {ticks - earlier.ticks}; }

private:
    int64_t ticks = 0;
};
