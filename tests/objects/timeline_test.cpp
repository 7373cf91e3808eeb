/*
 * Checks the queue of timed events: their order, cancelling, saving and the effects of time
 * passing. Events are scheduled with a delay, then runTimeline works through the queue and moves
 * the clock. The fixture's listener notes the time and message of everything it is told. The clock
 * starts at 10, so expected times are 10 plus the delay.
 */
#include "objects/timeline.h"

#include "objects/game_state.h"
#include "objects/player_handle.h"
#include "objects/stand_ins.h"

using testing::ElementsAre;
using testing::Pair;

namespace {

constexpr int hour = 3600;

class Timeline : public AmongStandIns {
protected:
    Timeline() {
        listener.as<Thing>()->onMessage = [this](Message message) { heard.emplace_back(currentTime(), message); };
    }

    const Target listener = thing(Sort::box);
    std::vector<std::pair<GameTime, Message>> heard;
};

} // namespace

TEST_F(Timeline, EventsRunByDueTimeThenInTheOrderOfSchedulingAndTheClockNeverGoesBack) {
    scheduleAction(listener, msg_rot, 5);
    scheduleAction(listener, msg_heal, 5);
    scheduleAction(listener, msg_swim, 0);
    scheduleAction(listener, msg_turn, atOnce);
    runTimeline();
    // The event scheduled atOnce overtakes the one with delay 0 although it came later, but it is
    // still heard at 10. Both delays of 5 end at 15 and keep their order.
    EXPECT_THAT(heard, ElementsAre(Pair(10, msg_turn), Pair(10, msg_swim), Pair(15, msg_rot), Pair(15, msg_heal)));
}

TEST_F(Timeline, CancellingTakesOnlyWhatMatchesAndTellsWhenTheLastWasDue) {
    const Target other = thing(Sort::box);
    scheduleAction(listener, msg_rot, 1);
    scheduleAction(listener, msg_heal, 2);
    scheduleAction(listener, msg_heal, 3);
    scheduleAction(other, msg_heal, 4);

    EXPECT_EQ(unscheduleAction(listener, msg_swim), 0u);
    // Two events match, and the later was due at 10 + 3. With no match the answer is 0.
    EXPECT_EQ(unscheduleAction(listener, msg_heal), 13u);
    EXPECT_TRUE(isActionScheduled(listener, msg_any));
    EXPECT_EQ(unscheduleAction(listener, msg_any), 11u);
    EXPECT_EQ(pendingEvents().numData(), 1);
}

TEST_F(Timeline, TheEndOfTheGameLeavesTheRestOfTheQueue) {
    // The first event ends the game, so the second must still be waiting afterwards.
    listener.as<Thing>()->onMessage = [](Message) { gameState = GameState::saved; };
    scheduleAction(listener, msg_turn, 0);
    scheduleAction(listener, msg_rot, 0);
    runTimeline();
    EXPECT_TRUE(isActionScheduled(listener, msg_rot));
}

TEST_F(Timeline, ThePhaseIsShownFromTheFirstEventOnAndReportedWhenItChanges) {
    // Static so that the hook's lambda can use it without a capture.
    static std::vector<DayPhase> reported;
    objectSeams.reportDayPhase = [](DayPhase phase) { reported.push_back(phase); };
    scheduleAction(listener, msg_turn, 0);
    runTimeline();
    EXPECT_EQ(terminal.find("January 1  Night"), Point(60, 25));

    for (const int hours : {6, 7, 8, 17}) scheduleAction(listener, msg_turn, hours * hour);
    runTimeline();
    // The first Night was shown but is not reported, and four events bring only two changes of
    // phase.
    EXPECT_THAT(reported, ElementsAre(DayPhase::day, DayPhase::dusk));
    EXPECT_TRUE(terminal.shows("January 1  Dusk"));
}

TEST_F(Timeline, WhatABookTaughtIsForgottenAlsoAfterASave) {
    scheduleSkillExpiry(Skill::stealth, -1, 100);
    scheduleSkillExpiry(Skill::stealth, -2, 200);
    saveTimeline();
    EXPECT_TRUE(pendingEvents().isEmpty());
    loadTimeline();

    thePlayer = person(gender_you, Person::player);
    thePlayer->changeSkill(Skill::stealth, 3);
    runTimeline();
    // The level of 3 falls to 2 at time 110, which is "some", and to 0 at time 210, which is
    // "all".
    EXPECT_EQ(takeMessages(),
              "You forget some of your knowledge of stealth.  You forget all of your knowledge of stealth.");
    EXPECT_EQ(currentTime(), 210u);
}
