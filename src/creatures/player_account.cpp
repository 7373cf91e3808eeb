// The customer's side of a shop: the list of unpaid goods, and paying for them.
#include "creatures/player.h"
#include "objects/grammar.h"
#include "objects/messages.h"
#include "rules/money.h"
#include "screen/menu.h"

namespace {

MoneyUnits totalOf(const List<Target>& bill) {
    MoneyUnits total = 0;
    for (const Target& ware : bill) total += ware->getVal(val_price);
    return total;
}

String statementOfDebt(const String& keeperName, MoneyUnits before, MoneyUnits remaining) {
    const char* when = before == 0 ? "" : remaining == before ? "still " : "now ";
    const String amount = remaining == 0 ? String("nothing") : priceText(remaining, true);
    return "You " + String(when) + "owe " + keeperName + " " + amount + ".";
}

} // namespace

bool Player::addUnpaid(const Target& thing) {
    const Target creditor = thing ? thing->getTarget(rel_owner) : Target();
    if (!creditor || creditor == handle() || !creditor->getVal(val_alive)) return true;
    if (!unpaidItems.contains(thing)) unpaidItems.add(thing);
    showHint(Hint::settle);
    return true;
}

bool Player::removeUnpaid(const Target& thing) {
    return unpaidItems.eraseIf([&](const Target& entry) { return entry == thing; }) > 0;
}

// The dead are owed nothing.
List<Target> Player::billOf(const Target& keeper) const {
    List<Target> bill;
    if (!keeper->getVal(val_alive)) return bill;
    for (const Target& ware : unpaidItems) {
        if (ware && ware->getTarget(rel_owner) == keeper && !bill.contains(ware)) bill.add(ware);
    }
    return bill;
}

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
            payFor(Target(menu.selected()));
            // A container takes what is in it off the bill too.
            const List<Target> stillOwed = billOf(keeper);
            bill.eraseIf([&](const Target& ware) { return !stillOwed.contains(ware); });
        }
        flushMessagesKeepingCursor();
    }
}

void Player::payFor(const Target& ware) {
    if (!perform(msg_pay, ware)) {
        const bool tooPoor = getVal(val_money) < ware->getVal(val_price);
        addMessage(tooPoor ? "You have insufficient money."
                           : "You may only pay with money kept in your general inventory.");
        return;
    }
    removeUnpaid(ware);
    ware->perform(msg_setOwner, handle());
    drawStatus();
}
