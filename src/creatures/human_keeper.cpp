// A person at home: greeting visitors, billing and buying goods, and guarding what is theirs.
#include <algorithm>
#include <limits>

#include "core/random.h"
#include "creatures/coins.h"
#include "creatures/human.h"
#include "objects/grammar.h"
#include "objects/messages.h"
#include "objects/player_handle.h"
#include "screen/dialogs.h"

namespace {

// Below this a keeper asks no questions.
constexpr int leastScrupulous = -32;

// Null counts as not living, so callers may pass an owner or holder that does not exist.
bool isLiving(const Target& creature) {
    return creature && creature->getVal(val_alive);
}

void reportDeserted(const Target& place) {
    // The flag lets the remark be made once for a place; later visits pass in silence.
    if (!place->testFlag(flag_deserted)) {
        addMessage(coinFlip() ? "This place seems to be deserted." : "A layer of dust coats the floor.");
    }
    place->setFlag(flag_deserted | flag_owned);
}

// The price is scaled by the ratio of the two diplomacy skills, multiplying first so that less is
// lost to rounding: price 100 with seller 6 and buyer 4 gives 600 / 4 = 150. The buyer's skill is
// raised to at least 1 to rule out division by zero, and the wide result is cut to what MoneyUnits
// can hold.
MoneyUnits offerFor(const Target& goods, const Target& seller, const Target& buyer) {
    const std::int64_t price = goods->getVal(val_price);
    const int asking = seller->getSkill(Skill::diplomacy, withAttribute);
    const int bidding = std::max(buyer->getSkill(Skill::diplomacy, withAttribute), 1);
    return std::clamp<std::int64_t>(price * asking / bidding, 0, std::numeric_limits<MoneyUnits>::max());
}

} // namespace

// This makes the speaker the subject, so that words put together after it say "my" of the speaker's things.
String Human::speechPrefix() const {
    return subjectName(handle()) + " says, ";
}

// The words are finished before the prefix is made, so this suits fixed sentences. Speech that
// names things calls speechPrefix first and keeps the result, as charge does.
void Human::say(const String& words) const {
    addMessage(speechPrefix() + quoted(words));
}

bool Human::watchArea(const Target& arrival) {
    if (!arrival || arrival == handle()) return false;
    // A creature that this person owns is handled as goods, not as a visitor.
    if (arrival->istype(tg_creature) && arrival->getTarget(rel_owner) != handle()) {
        receiveVisitor(arrival);
    } else {
        receiveGoods(arrival);
    }
    return true;
}

void Human::receiveVisitor(const Target& visitor) {
    if (!isVisible() || !visitor->getVal(val_visible) || isWaryOf(visitor)) return;
    const Target place = visitor->getTarget(rel_feature);
    if (!place) return;
    if (!isAlive()) return reportDeserted(place);

    place->setFlag(flag_owned);
    const String prefix = speechPrefix();
    const String words =
        isKeeper() ? welcome(visitor, place) : "Hey!  Get out of " + nameWithArticle(place, Article::near) + "!";
    addMessage(prefix + quoted(words));
    showHint(Hint::chat);
}

String Human::welcome(const Target& visitor, const Target& place) {
    String words = "Hello, " + visitor->getName(NameForm::proper) + ", ";
    if (name.isSet() && !testFlag(flag_named)) {
        // Set at the first welcome, so that the introduction is not repeated.
        setFlag(flag_named);
        words += "I am " + nameWithArticle(handle(), Article::indefinite) + "; ";
    }
    return words + "welcome to " + nameWithArticle(place, Article::near) + "!";
}

// The owner decides the outcome. Goods of nobody, or of the dead, are taken over for free; those
// of another living owner may be bought; the person's own are billed by a keeper and merely
// watched over by anyone else.
void Human::receiveGoods(const Target& goods) {
    if (!goods->getVal(val_stacking) || !isAlive()) return;
    const Target proprietor = goods->getTarget(rel_owner);
    if (!isLiving(proprietor)) {
        acquire(goods);
    } else if (proprietor != handle()) {
        considerBuying(goods);
    } else if (isKeeper()) {
        trackWare(goods);
    } else {
        mindPossession(goods);
    }
}

// What the player owed a former owner for the goods is not owed to the new one.
void Human::acquire(const Target& goods) {
    if (thePlayer) thePlayer->perform(msg_removeUnpaid, goods);
    goods->perform(msg_setOwner, handle());
}

void Human::considerBuying(const Target& goods) {
    const Target seller = goods->getTarget(rel_holder);
    if (!isLiving(seller)) return;
    // Goods whose holder is not their owner count as stolen. A black-market dealer, at -50, is
    // below the limit and goes on to bid; a bartender, at 33, refuses.
    if (goods->getTarget(rel_owner) != seller && info().lawfulness >= leastScrupulous) {
        return say("I don't deal in stolen merchandise!");
    }
    if (!seller->istype(tg_player)) return;

    const MoneyUnits offer = offerFor(goods, seller, handle());
    const String sum = priceText(offer, false);
    const String prefix = speechPrefix();
    addMessage(prefix + quoted("I'll pay " + sum + " for " + objectName(goods, Article::near) + "."));
    flushMessages();
    // Declining leaves both money and ownership as they were.
    if (!askYesNo("Selling", "Accept " + sum + "? [Y/n]", boxStyles[WindowKind::question], true)) return;

    giveMoney(seller, offer);
    acquire(goods);
    goods->act(msg_reinsert);
    seller->act(msg_drawStatus);
}

// On the floor of a shop, a thing's container is the keeper.
void Human::trackWare(const Target& ware) {
    const Target container = ware->getTarget(rel_container);
    if (container == handle()) {
        takeBack(ware);
    } else if (container) {
        charge(ware, container);
    } else if (isVisible()) {
        // A ware in no container is only remarked on; nothing is billed.
        say("You'll pay for that!");
    }
}

// An unseen keeper quotes no price, but the ware still goes on the bill.
void Human::charge(const Target& ware, const Target& container) {
    if (isVisible()) {
        const String prefix = speechPrefix();
        const String price = priceText(ware->getVal(val_price), true);
        addMessage(prefix + quoted("Only " + price + " for " + objectName(ware, Article::far) + "."));
        ware->setFlag(flag_owned);
    }
    // A ware that has just been picked up still names whoever handled it before.
    const Target deliverer = ware->isWithin(container) ? container : ware->getTarget(rel_holder);
    ASSERT(deliverer && deliverer != ware);
    deliverer->perform(msg_addUnpaid, ware);
}

void Human::takeBack(const Target& ware) {
    if (attached && attached->canPerform(msg_removeUnpaid, ware) && isVisible()) attached->act(msg_removeUnpaid);
    const Target customer = ware->getTarget(rel_holder);
    // The bill is changed before visibility is tested, so this happens unseen too; "Deducted." is
    // said only when the customer's perform succeeded.
    if (customer && customer != ware && customer->perform(msg_removeUnpaid, ware) && isVisible()) say("Deducted.");
}

void Human::mindPossession(const Target& thing) {
    if (thing->getTarget(rel_container) != handle() && isVisible()) addMessage(quoted("Please be careful with that!"));
    // Unlike the warning above, this does not depend on the owner being visible.
    if (attached && attached->canPerform(msg_removeUnpaid, thing)) attached->perform(msg_removeUnpaid, thing);
}

bool Human::guard(const Target& ward) {
    if (!ward || !isAlive()) return false;
    const Target culprit = ward->getTarget(rel_holder);
    // There is nobody to warn while the ward has no living holder, or is held by the guard in
    // person.
    if (!isLiving(culprit) || culprit == handle()) return false;

    if (controller) controller->perform(msg_actNow, culprit);
    if (isVisible()) {
        const String prefix = speechPrefix();
        addMessage(prefix + quoted("Keep away from " + nameWithArticle(ward, Article::far) + "!"));
    }
    return true;
}
