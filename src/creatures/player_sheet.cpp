// The "Character Information" pane.
#include <algorithm>

#include "creatures/blow.h"
#include "creatures/player.h"
#include "rules/item_classes.h"
#include "screen/options.h"
#include "screen/pane.h"

namespace {

constexpr int pointsPerRating = 3;
// Runs from fast to slow, as a low number is the better one: 1 and 2 read Lightning, 3 to 5 Fast,
// and 12 or more Sluggish.
constexpr const char* speedRatings[] = {"<GLightning>", "<BFast>", "<iAverage>", "<vSlow>", "<RSluggish>"};
constexpr const char* armourRatings[] = {"<_none>",      "<rPoor>",   "<oModerate>",  "<YGreat>",
                                         "<GExcellent>", "<BSuperb>", "<iLegendary>", "<vUltimate>"};
// In the order of the damage values that addDefences walks through, and padded with spaces so that
// the words behind them line up.
constexpr const char* armourLabels[NUM_DAMAGE_TYPES] = {
    "Pierce:", "Bash:  ", "Cut:   ", "Chop:  ", "Crush: ", "Splash:", "Vapor: "};

// The size of the table is deduced from the argument, and the clamp keeps points that are too low
// or too high on its end entries.
template <int count>
const char* rating(const char* const (&ratings)[count], int points) {
    return ratings[std::clamp(points / pointsPerRating, 0, count - 1)];
}

// Zero has to be caught first, since rating would call it the fastest.
const char* speedWord(int speed) {
    return speed == 0 ? "<_none>" : rating(speedRatings, speed);
}

// Rounds up where rating rounds down, so that the least armour is already better than none: 0
// stays none, 1 to 3 are Poor, 4 to 6 Moderate, and 19 or more Ultimate.
const char* armourWord(int armour) {
    return rating(armourRatings, armour + pointsPerRating - 1);
}

String weaponText(const Target& weapon, int accuracy) {
    if (!weapon) return "<_(innate)>";
    const String values = weapon->getCombatValues(CombatKind::attack).value_or(CombatValues{}).describe();
    const int range = weapon->getVal(val_range);
    // A minus comes with the number itself, so only the plus has to be written.
    const String text = String(accuracy < 0 ? "" : "+") + accuracy + ", " + values;
    return range > 0 ? text + "range " + range : text;
}

// The uses are sets of bits, and one bit in common is enough.
bool serveTogether(const Target& primary, const Target& secondary) {
    return primary && secondary && (primary->getVal(val_weaponUse) & secondary->getVal(val_weaponUse)) != 0;
}

String heading(const String& text) {
    return "<_->[<^" + text + ">]<_--->";
}

void addDefences(Pane& sheet, const CombatValues& defence) {
    sheet.addTextArea({31, 0, 60, 0}, heading("Defence"));
    int row = 0;
    for (const int armour : defence.damage) {
        // The row goes up between its use as an index and its use as a line, so the first label
        // lands on row 1, below the heading.
        const String label = armourLabels[row++];
        sheet.addTextArea({33, row, 60, row}, "<_" + label + ">  " + armourWord(armour));
    }
}

// Other keys are read and dropped, so the pane stays open until one of these three commands comes.
void waitForDismissal() {
    for (;;) {
        const Command command = getCommand();
        if (command == Command::enter || command == Command::space || command == Command::escape) return;
    }
}

} // namespace

bool Player::showCharacterSheet() const {
    const String ownName = getName(NameForm::proper);
    const int accuracy =
        getSkill(Skill::fighting, withAttribute) - (serveTogether(primary, secondary) ? twoWeaponPenalty : 0);
    // Starts from the accuracy that may already have the penalty for two weapons taken off, so a
    // secondary weapon can bear both.
    const int offHandAccuracy = accuracy - (secondary && !secondary->getVal(val_offHand) ? heavyOffHandPenalty : 0);
    const String looks = " is an average (5'8\"), tanned " + String(sex == Sex::male ? "man" : "woman");

    Pane sheet(boxStyles[WindowKind::main], "Character Information");
    sheet.addTextArea({2, 0, 28, 0}, "<_Name:> " + ownName);
    sheet.addTextArea({2, 1, 28, 1}, "<_Notoriety:> " + reputationTitle(reputation));
    sheet.addTextArea({0, 2, 28, 2}, heading("Combat"));
    sheet.addTextArea({2, 3, 28, 3}, "<_Primary:> " + weaponText(primary, accuracy));
    sheet.addTextArea({2, 4, 28, 4}, "<_Secondary:> " + weaponText(secondary, offHandAccuracy));
    sheet.addTextArea({2, 5, 28, 5}, String("<_Melee Speed:>  ") + speedWord(getVal(val_meleeSpeed)));
    sheet.addTextArea({2, 6, 28, 6}, String("<_Ranged Speed:> ") + speedWord(getVal(val_rangedSpeed)));
    sheet.addTextArea({0, 8, 30, 8}, heading("Description"));
    sheet.addTextArea({2, 9, 60, 11}, ownName + looks + " with black hair.");
    addDefences(sheet, *getCombatValues(CombatKind::meleeDefence));

    sheet.draw();
    moveCursor(sheet.rect().topLeft());
    waitForDismissal();
    sheet.close();
    return true;
}
