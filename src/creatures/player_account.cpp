// The customer's side of a shop: the list of unpaid goods, and paying for them.
#include "creatures/player.h"
#include "objects/grammar.h"
#include "objects/messages.h"
#include "rules/money.h"
#include "screen/menu.h"

namespace {

// The contents that a ware's price includes: a gun's rounds and a bottle's drink, but nothing in a bag or a quiver.
List<Target> soldWith(const Target& ware) {
    List<Target> included;
    if (!ware->istype(tg_ranged) && !ware->istype(tg_bottle)) return included;
    for (const Target& thing : ware->contents()) {
        // Only contents with the ware's own owner count: rounds that the player loaded into a
        // shop's gun are no part of its price.
        if (thing->getTarget(rel_owner) == ware->getTarget(rel_owner)) included.add(thing);
    }
    return included;
}

// A price already covers what soldWith lists, so a bill that named such contents beside their
// holder would count them twice.
MoneyUnits totalOf(const List<Target>& bill) {
    MoneyUnits total = 0;
    for (const Target& ware : bill) total += ware->getVal(val_price);
    return total;
}

// The word before "owe" compares the two sums: 50 before and 50 after gives "still owe", 50 and 20
// "now owe", and no debt before leaves it out.
String statementOfDebt(const String& keeperName, MoneyUnits before, MoneyUnits remaining) {
    const char* when = before == 0 ? "" : remaining == before ? "still " : "now ";
    const String amount = remaining == 0 ? String("nothing") : priceText(remaining, true);
    return "You " + String(when) + "owe " + keeperName + " " + amount + ".";
}

} // namespace

// Answers true even when nothing is recorded, as for a null thing or one whose owner is missing,
// dead or the player.
bool Player::addUnpaid(const Target& thing) {
    const Target creditor = thing ? thing->getTarget(rel_owner) : Target();
    if (!creditor || creditor == handle() || !creditor->getVal(val_alive)) return true;
    if (!unpaidItems.contains(thing)) unpaidItems.add(thing);
    showHint(Hint::settle);
    return true;
}

bool Player::removeUnpaid(const Target& thing) {
    if (!thing || !unpaidItems.contains(thing)) return false;
    const List<Target> included = soldWith(thing);
    // Erases by condition, so that two entries reaching the same stack go at once, along with the
    // contents that the price included.
    unpaidItems.eraseIf([&](const Target& entry) { return entry == thing || included.contains(entry); });
    return true;
}

// The dead are owed nothing.
List<Target> Player::billOf(const Target& keeper) const {
    List<Target> bill;
    if (!keeper->getVal(val_alive)) return bill;
    for (const Target& ware : unpaidItems) {
        if (ware && ware->getTarget(rel_owner) == keeper && !bill.contains(ware)) bill.add(ware);
    }
    for (const Target& ware : bill) {
        for (const Target& included : soldWith(ware)) bill.erase(included);
    }
    return bill;
}

// The bill is added up before and after the menu, and the two sums pick the closing words. Thanks
// are given only if there was a debt and all of it is gone.
bool Player::settleAccount(const Target& keeper) {
    if (!keeper) return false;
    const MoneyUnits total = totalOf(billOf(keeper));
    offerToPay(keeper);
    const MoneyUnits remaining = totalOf(billOf(keeper));

    subjectName(handle());
    const String keeperName = objectName(keeper);
    if (total != 0 && remaining == 0) {
        addMessage(keeperName + " says, " + quoted("A pleasure doing business with you, " + getName(NameForm::proper)));
    } else {
        addMessage(statementOfDebt(keeperName, total, remaining));
    }
    return true;
}

void Player::offerToPay(const Target& keeper) {
    List<Target> bill = billOf(keeper);
    if (bill.isEmpty()) return;

    Menu<Target> menu(bill, boxStyles[WindowKind::main], "Settle");
    for (Command command = Command::none; command != Command::escape && !bill.isEmpty();) {
        menu.draw();
        command = menu.handleKey();
        if (command == Command::enter) {
            // A copy, since the entry leaves the bill once it is paid.
            const Target ware = menu.selected();
            if (payFor(ware, keeper)) bill.erase(ware);
        }
        flushMessagesKeepingCursor();
    }
}

// Pays first, then strikes the ware off, then changes its owner. A refusal leaves list and owner
// alone, and the money picks the reason: 10 against a price of 25 is too little, while 30 would
// have been enough but is not at hand.
bool Player::payFor(const Target& ware, const Target& keeper) {
    if (!perform(msg_pay, ware)) {
        const bool tooPoor = getVal(val_money) < ware->getVal(val_price);
        addMessage(tooPoor ? "You have insufficient money."
                           : "You may only pay with money kept in your general inventory.");
        return false;
    }
    // Has to come before stillOwed is drawn up: a ware still on that bill would be handed back to
    // the keeper by the loop below.
    removeUnpaid(ware);

    // A bag changes hands with all that is in it, but the wares among that have yet to be paid for.
    const List<Target> stillOwed = billOf(keeper);
    ware->perform(msg_setOwner, handle());
    for (const Target& other : stillOwed) {
        if (other->getTarget(rel_owner) != keeper) other->perform(msg_setOwner, keeper);
    }
    drawStatus();
    return true;
}
