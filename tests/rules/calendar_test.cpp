/*
 * Checks the clock, the phase of the day and the date at the edges of their ranges. Times are
 * seconds counted from midnight on January 1.
 */
#include "rules/calendar.h"

#include <gtest/gtest.h>

#include "support/printers.h"

namespace {

constexpr GameTime day = 86'400;

// For example, at(1, 9) is 3600 + 540 = 4140 seconds after midnight.
constexpr GameTime at(GameTime hour, GameTime minute) {
    return hour * 3600 + minute * 60;
}

} // namespace

TEST(Calendar, TheClockAndThePhaseFollowTheTimeOfAnyDay) {
    const struct {
        GameTime time;
        const char* clock;
        const char* phase;
    } cases[] = {
        {0, "12:00am", "Night"},        {at(1, 9), "1:09am", "Night"},  {at(6, 0) - 1, "5:59am", "Night"},
        {at(6, 0), "6:00am", "Dawn"},   {at(6, 59), "6:59am", "Dawn"},  {at(7, 0), "7:00am", "Day"},
        {at(11, 10), "11:10am", "Day"}, {at(12, 45), "12:45pm", "Day"}, {at(16, 59), "4:59pm", "Day"},
        {at(17, 0), "5:00pm", "Dusk"},  {at(18, 0), "6:00pm", "Night"}, {day - 1, "11:59pm", "Night"},
    };
    // The second start lies more than a year later, at a midnight, so whole days must drop out of
    // both results.
    for (const GameTime start : {GameTime{0}, 400 * day}) {
        for (const auto& [time, clock, phase] : cases) {
            EXPECT_EQ(clockString(start + time), clock);
            EXPECT_STREQ(phaseWord(dayPhase(start + time)), phase) << clock;
        }
    }
}

TEST(Calendar, MonthsRollOverAndNoYearLeaps) {
    EXPECT_EQ(dateString(day - 1), "January 1");
    EXPECT_EQ(dateString(30 * day), "January 31");
    EXPECT_EQ(dateString(31 * day), "February 1");
    EXPECT_EQ(dateString(364 * day), "December 31");
    EXPECT_EQ(dateString(365 * day), "January 1");
    // January and February have 31 + 28 = 59 days, so day 59 of the fifth year is March 1. A leap
    // day in any of the five years would move the date back.
    EXPECT_EQ(dateString((4 * 365 + 59) * day), "March 1");
    EXPECT_EQ(dateString(UINT32_MAX), "March 12"); // day 49,710, the 71st of its year
}
