/*
 * Turns the message code of an action into the name and the key that a menu shows. Most codes
 * borrow both from the row of a matching command, so a change to that row shows in the menu as
 * well. The trading actions have their wording here. Nothing is stored: each call looks the code
 * up again.
 */
#include "screen/action.h"

#include "screen/keys.h"
#include "screen/menu.h"

namespace {

struct CommandAction {
    Message code;
    Command command;
};

// These go by the name and the key of the command that does the same.
// clang-format off
constexpr CommandAction commandActions[] = {
    {msg_open,       Command::open},
    {msg_drop,       Command::drop},
    {msg_build,      Command::build},
    {msg_eat,        Command::eat},
    {msg_quaff,      Command::quaff},
    {msg_read,       Command::read},
    {msg_chat,       Command::chat},
    {msg_apply,      Command::apply},
    {msg_wear,       Command::wear},
    {msg_wield,      Command::wield},
    {msg_switch,     Command::switchWeapons},
    {msg_takeOff,    Command::takeOff},
    {msg_disarmTrap, Command::disarmTrap},
    {msg_load,       Command::load},
    {msg_unload,     Command::unload},
    {msg_adjust,     Command::adjust},
};
// clang-format on

struct Wording {
    const char* name;
    Image key;
};

Wording wordingOf(Message code) {
    for (const CommandAction& action : commandActions) {
        // The table is searched before the switch, so a case below for a code that is also in the
        // table would have no effect.
        if (action.code != code) continue;
        const CommandKey& row = commandRow(action.command);
        return {row.name, {static_cast<char>(row.key), Colour::grey}};
    }
    switch (code) {
    case msg_buy: return {"Buy", {'b', Colour::grey}};
    case msg_sell: return {"Sell", {'s', Colour::grey}};
    // Differs from the key for selling only by its case, so the two must not be folded together.
    case msg_settleAccount: return {"Settle account", {'S', Colour::grey}};
    default: return {"<!Undefined!>", {'?', Colour::pink}};
    }
}

} // namespace

String Action::name() const {
    return wordingOf(code).name;
}

Image Action::key() const {
    return wordingOf(code).key;
}

String Action::menuText(int width) const {
    return fitToWidth(name(), width);
}
