/*
 * Carries an errand forward by messages. When the giver arrives on a level, a wanted thing is made
 * and required on a level further down. Chatting then makes the giver ask for it, msg_removeUnpaid
 * marks it as found, and the next chat pays the reward. The state remembers how far this has come
 * and decides what talkTo does.
 */
#include "creatures/quest.h"

#include <algorithm>

#include "core/writer.h"
#include "items/loot.h"
#include "objects/grammar.h"
#include "objects/messages.h"
#include "world/map.h"

// Members are initialised in the order of their declaration, so wanted must stay declared before
// state for the reads to match what save writes.
Quest::Quest(ObjectReader& in) : RawTarget(in), wanted(Target::load(in)), state(in.enumerator<State>(stateCount)) {}

void Quest::save(Writer& out) const {
    RawTarget::save(out);
    wanted.save(out);
    out.enumerator(state);
}

bool Quest::canPerform(Message message, const Target& other) const {
    // The test of wanted keeps an errand that was forgotten from matching a null other.
    if (message == msg_removeUnpaid) return state == State::asked && wanted && other == wanted;
    return RawTarget::canPerform(message, other);
}

bool Quest::perform(Message message, Target other) {
    switch (message) {
    case msg_entered: return hideWantedThing();
    case msg_chattedTo: return talkTo(other);
    case msg_removeUnpaid: return rejoice();
    case msg_die: return forget();
    default: return RawTarget::perform(message, other);
    }
}

// It lies as many levels below the giver as the giver has levels of experience.
bool Quest::hideWantedThing() {
    const Target giver = parent();
    // While something is wanted, further arrivals hide nothing more.
    if (wanted || !giver || !getVal(attrib_on_level)) return true;
    wanted = questReward();
    Point3d cell = getLevel()->getMapCoord();
    // A giver of level 3 at -2 hides it at -5; the maximum keeps a high level from reaching past
    // lowest_depth.
    cell.z = std::max(cell.z - giver->getVal(val_level), lowest_depth);
    Map::getLevelHandle(cell).addRequirement(Req(wanted));
    wanted->perform(msg_setOwner, giver);
    return true;
}

bool Quest::talkTo(const Target& speaker) {
    ASSERT(parent());
    switch (state) {
    case State::untold:
    case State::asked: ask(); break;
    case State::found: reward(speaker); break;
    case State::rewarded: addMessage(quoted("Thank you!")); break;
    }
    return true;
}

void Quest::ask() {
    if (!wanted) {
        addMessage(subjectName(parent()) + " says nothing.");
    } else if (state == State::asked) {
        addMessage(quoted("Please bring me " + wantedInGiversWords(Article::far) + " soon!"));
    } else {
        wanted->setFlag(flag_owned);
        addMessage(quoted("Please help retrieve " + wantedInGiversWords(Article::far) + "."));
        addMessage(quoted("I lost it somewhere deep underground."));
        state = State::asked;
    }
}

void Quest::reward(const Target& finder) {
    const Target token = questReward();
    addMessage(quoted("Thank you!  Please accept this small token as a reward."));
    const String tokenName = objectName(token, Article::indefinite);
    addMessage(subjectName(parent()) + " gives you " + tokenName + ".");
    if (finder) finder->perform(msg_take, token);
    state = State::rewarded;
}

bool Quest::rejoice() {
    ASSERT(parent());
    addMessage(quoted(wantedInGiversWords(Article::near) + "!  You found it!"));
    state = State::found;
    return true;
}

bool Quest::forget() {
    // The state stays as it was, so in untold or asked the giver now says nothing.
    wanted = {};
    return true;
}

// With the giver as the subject, the thing is "my ...".
String Quest::wantedInGiversWords(Article article) const {
    // Called for its effect on the grammar, so it must come before nameWithArticle; the name it
    // returns is dropped.
    subjectName(parent(), Article::indefinite);
    return nameWithArticle(wanted, article);
}
