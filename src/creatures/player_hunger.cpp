// The hunger clock: one pending message, which eating puts off.
#include "creatures/player.h"
#include "objects/game_state.h"
#include "objects/messages.h"
#include "objects/timeline.h"

namespace {

// A new player starts in the normal stage, and this takes the place of its usual 40000.
constexpr int secondsUntilFirstHunger = 5000;

struct HungerStage {
    int seconds;
    const char* onset;
};

// clang-format off
constexpr EnumTable<Hunger, HungerStage, NUM_HUNGER_STAGES> hungerStages = {{
    // lasts  told when it begins
    {6000,    "Error: Your hunger level seems abnormal."}, // only eating leads here
    {40000,   "You are no longer full."},
    {20000,   "You are now hungry."},
    {10000,   "<!You are now starving!>"},
    {0,       "<!You die of hunger.>"},
}};
// clang-format on

constexpr int fullestStomach = hungerStages[Hunger::full].seconds;

// Starved wraps round to full, so the answer is a valid index into hungerStages for every stage.
Hunger stageAfter(Hunger stage) {
    return stage == Hunger::starved ? Hunger::full : static_cast<Hunger>(static_cast<int>(stage) + 1);
}

// Must not be given full, which has nothing before it; the loop in nourish stops there.
Hunger stageBefore(Hunger stage) {
    return static_cast<Hunger>(static_cast<int>(stage) - 1);
}

// That of the fluid, which may lie in a bottle, and the bottle in a stack.
int nourishmentOfDrink(const Target& drink) {
    // Goes down through the first thing inside until one has a value of its own or is empty: from
    // the stack to the bottle to the fluid.
    const int own = drink->getVal(val_drinkNutrition);
    return own != 0 || drink->contents().isEmpty() ? own : nourishmentOfDrink(drink->contents().front());
}

String satisfaction(Hunger stage, int seconds, const char* verb) {
    if (stage == Hunger::hungry) return "You are still hungry.";
    if (stage == Hunger::normal) return "You are no longer hungry.";
    return seconds == fullestStomach ? "<-You cannot " + String(verb) + " another mouthful!>" : "<-You are full.>";
}

} // namespace

void Player::startHunger() {
    scheduleAction(handle(), msg_hunger, secondsUntilFirstHunger);
}

bool Player::nourish(Message message, const Target& meal) {
    ASSERT(meal);
    // Asked first: afterwards a bottle is empty.
    const int nourishment = message == msg_eat ? meal->getVal(val_nutrition) : nourishmentOfDrink(meal);
    if (!Creature::perform(message, meal)) return false;
    // If the game is over after the meal, no new hunger message may be scheduled.
    if (gameState == GameState::dead) return true;

    const GameTime due = unscheduleAction(handle(), msg_hunger);
    // What was left of the current stage is added to the meal, and a message that is not in the
    // future adds nothing. Starving with 3000 left and a meal of 35000 make 38000: 10000 lift the
    // player to hungry, 20000 more to normal, and the other 8000 are the time until hunger
    // returns.
    int seconds = nourishment + (due > currentTime() ? static_cast<int>(due - currentTime()) : 0);
    const Hunger before = hunger;
    while (hunger != Hunger::full && seconds > hungerStages[hunger].seconds) {
        seconds -= hungerStages[hunger].seconds;
        hunger = stageBefore(hunger);
    }
    const bool overfull = hunger == Hunger::full && seconds > fullestStomach;
    // No stage lies above full, so the surplus is lost: 9000 left over are cut to 6000.
    if (overfull) seconds = fullestStomach;
    scheduleAction(handle(), msg_hunger, seconds);

    if (overfull || hunger != before) {
        addMessage(satisfaction(hunger, seconds, message == msg_eat ? "eat" : "drink"));
        drawStatus();
    }
    return true;
}

// Moves one stage on and schedules the next step itself, which keeps the clock going. Starved ends
// the game and schedules nothing.
bool Player::growHungrier() {
    hunger = stageAfter(hunger);
    addMessage(hungerStages[hunger].onset);
    if (hunger == Hunger::starved) {
        gameState = GameState::dead;
        flushMessages();
        morePrompt();
    } else {
        scheduleAction(handle(), msg_hunger, hungerStages[hunger].seconds);
    }
    drawStatus();
    return true;
}
