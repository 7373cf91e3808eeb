/*
 * Turns a count of seconds into an hour, a phase of the day and texts, by division and remainder
 * alone. Nothing is stored, so equal times give equal answers.
 */
#include "rules/calendar.h"

#include "core/reader.h"

#include "rules/enum_table.h"

namespace {

constexpr GameTime secondsPerMinute = 60;
constexpr GameTime secondsPerHour = 60 * secondsPerMinute;
constexpr GameTime secondsPerDay = 24 * secondsPerHour;
constexpr int daysPerYear = 365;

constexpr int dawnHour = 6;
constexpr int noonHour = 12;
constexpr int duskHour = 17;

constexpr EnumTable<DayPhase, const char*, 4> phaseWords = {{"Night", "Dawn", "Day", "Dusk"}};

int hourOf(GameTime time) {
    return static_cast<int>(time % secondsPerDay / secondsPerHour);
}
int minuteOf(GameTime time) {
    return static_cast<int>(time % secondsPerHour / secondsPerMinute);
}

} // namespace

GameTime loadGameTime(Reader& in) {
    constexpr int latest = 1 << 30; // 34 years, which leaves room for sums of seconds, and for the clock to run on
    // The lower bound keeps a negative number from becoming a huge unsigned time.
    return in.int32In(0, latest);
}

// Dawn and dusk last one hour each, from 6:00 and from 17:00. Day covers the hours 7 to 16, night
// 18 to 5.
DayPhase dayPhase(GameTime time) {
    const int hour = hourOf(time);
    if (hour == dawnHour) return DayPhase::dawn;
    if (hour == duskHour) return DayPhase::dusk;
    return hour > dawnHour && hour < duskHour ? DayPhase::day : DayPhase::night;
}

const char* phaseWord(DayPhase phase) {
    return phaseWords[phase];
}

String clockString(GameTime time) {
    const int hour = hourOf(time);
    const int minute = minuteOf(time);
    // Hours 0 and 12 both show as 12: five past midnight is "12:05am".
    const int onTheDial = hour % noonHour == 0 ? noonHour : hour % noonHour;
    return String(onTheDial) + (minute < 10 ? ":0" : ":") + minute + (hour < noonHour ? "am" : "pm");
}

String dateString(GameTime time) {
    // Counts from 0 and starts over after 365 days, which must equal the sum of monthTable or the
    // loop could run out. Day 31 passes January and leaves 0, hence "February 1".
    int day = static_cast<int>(time / secondsPerDay % daysPerYear);
    for (const Month& month : monthTable) {
        if (day < month.days) return String(month.name) + " " + (day + 1);
        day -= month.days;
    }
    UNREACHABLE();
}
