/*
 * Shows the player's skills in a menu and lets the base of some be lowered or raised between
 * nought and the skill's level. The loop draws, reads a key and passes it with the selected record
 * to adjust, which changes the base and says whether to stay open.
 */
#include "game/commands/skills_menu.h"

#include <algorithm>

#include "creatures/player.h"
#include "screen/menu.h"
#include "screen/options.h"

namespace {

bool isAdjustable(const SkillVal& record) {
    return skillTable[record.skill].mark == SkillMark::withBase;
}

// The record belongs to the menu's list and the player keeps a base too, so both are written to
// keep the display true.
void setBase(SkillVal& record, int base) {
    record.base = base;
    Player::get()->setSkillBase(record.skill, base);
}

// False when the key closes the menu.
bool adjust(SkillVal& record, Command command) {
    switch (command) {
    case Command::west:
    case Command::left:
        if (isAdjustable(record)) setBase(record, std::max(record.base - 1, 0));
        return true;
    case Command::east:
    case Command::right:
    case Command::enter:
        // Enter raises the base until it equals the level, and then closes the menu. With base 3
        // and level 5, two presses reach 5 and the third closes it.
        if (!isAdjustable(record) || (command == Command::enter && record.base == record.level)) return false;
        setBase(record, std::min(record.base + 1, record.level));
        return true;
    default: return command != Command::escape;
    }
}

} // namespace

void skillsCommand() {
    List<SkillVal> records = Player::get()->skillList();
    Menu<SkillVal> menu(records, boxStyles[WindowKind::command], "Skills");
    for (bool open = true; open;) {
        menu.draw();
        const Command command = menu.handleKey();
        const int base = menu.selected().base;
        open = adjust(menu.selected(), command);
        // A full redraw is needed only when the key changed the number shown in the row.
        if (open && menu.selected().base != base) menu.redraw();
    }
}
