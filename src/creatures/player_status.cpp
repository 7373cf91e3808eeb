// The three status rows at the foot of the screen.
#include "creatures/player.h"
#include "rules/money.h"
#include "screen/markup.h"
#include "screen/screen.h"

namespace {

constexpr int nameRow = 23;
constexpr int attributeRow = 24;
constexpr int conditionRow = 25;

constexpr int nameWidth = 24;
// The name is written from column 1 and cut to 24 characters, so column 25 stays empty between the
// two.
constexpr int weaponsColumn = 26;
constexpr int weaponsWidth = screen_width - nameWidth;    // what two weapons have to share
constexpr int weaponsRoom = screen_width - weaponsColumn; // markup never writes a word into the last column
constexpr int betweenWeapons = 3;

constexpr EnumTable<Attribute, const char*, NUM_ATTRIBUTES> attributeLabels = {
    {"Crd", "Per", "Str", "Tuf", "Wil", "Kno", "Con", "Spd"}};

// A minus sign counts as a character too. The number 42 in a width of 5 gets three spaces.
String paddingFor(int number, int width) {
    return {' ', width - String(number).length()};
}

String leftAligned(int number, int width) {
    return String(number) + paddingFor(number, width);
}

String rightAligned(int number, int width) {
    return paddingFor(number, width) + number;
}

// The closing bracket ends what colourCode opens, so the colour covers no more than this text.
String coloured(const String& text, Colour colour) {
    return colourCode(colour) + text + ">";
}

String weaponsText(const Target& primary, const Target& secondary) {
    if (!primary && !secondary) return "Empty handed";
    const String firstLabel = primary ? primary->getLabel() : String();
    String first = "<_1> " + firstLabel;
    if (!secondary) return first;

    const String secondLabel = secondary->getLabel();
    const String second = "<_2> " + secondLabel;
    if (!primary) return second;
    // Only the first weapon is shortened here, to half the width, which leaves the rest to the
    // second; drawNameAndWeapons cuts the joined text once more. Labels of 30 and 28 characters
    // count as 61.
    if (firstLabel.length() + secondLabel.length() + betweenWeapons > weaponsWidth) first.abbreviate(weaponsWidth / 2);
    return first + " " + second;
}

// Half of the maximum is rounded down: out of 15 hit points, 8 are still grey and 7 are red.
Colour healthColour(int health, int maximum) {
    if (health >= maximum) return Colour::green;
    return health > maximum / 2 ? Colour::grey : Colour::red;
}

// The spaces at the end keep the word apart from the hunger that follows on the same row.
void writeBurden(Burden burden) {
    if (burden == Burden::stressed) writeText("Stressed  ", Colour::grey);
    if (burden == Burden::overloaded) writeText("Overloaded!  ", Colour::grey);
}

// Normal and starved write nothing.
void writeHunger(Hunger hunger) {
    if (hunger == Hunger::full) writeText("Full", Colour::green);
    if (hunger == Hunger::hungry) writeText("Hungry", Colour::grey);
    if (hunger == Hunger::starving) writeText("Starving", Colour::pink);
}

// The row is cleared before it is written, as a shorter text would leave the end of the old one
// standing.
void beginRow(int row) {
    moveCursor(1, row);
    clearToEol();
}

} // namespace

void Player::drawStatus() const {
    const RefreshPause pause;
    drawNameAndWeapons();
    drawAttributes();
    drawCondition();
}

void Player::drawNameAndWeapons() const {
    beginRow(nameRow);
    // Cut and written as plain text: the name is whatever was typed.
    const String title = typedName() + " the " + reputationTitle(reputation).titleCase();
    writeString(String(title.view().substr(0, nameWidth)), Colour::grey);

    moveCursor(weaponsColumn, nameRow);
    writeMarkup(weaponsText(primary, secondary).abbreviate(weaponsRoom));
}

void Player::drawAttributes() const {
    String row;
    for (int index = 0; index < NUM_ATTRIBUTES; ++index) {
        const auto attribute = static_cast<Attribute>(index);
        const int value = stats.at(attribute);
        // Red marks a value that differs from its maximum in either direction, not only a lowered
        // one.
        const Colour colour = value == maxStats.at(attribute) ? Colour::grey : Colour::red;
        if (index > 0) row += ' ';
        row += String(attributeLabels[attribute]) + ":" + coloured(leftAligned(value, 2), colour);
    }
    beginRow(attributeRow);
    writeMarkup(row);
}

// Each piece is written where the one before it ended, so the order of the calls is the order on
// the row. With 7 of 15 hit points it begins with "HP:  7/15".
void Player::drawCondition() const {
    const String health = coloured(rightAligned(stats.health, 3), healthColour(stats.health, maxStats.health));
    const String money = priceText(getVal(val_money), true);
    beginRow(conditionRow);
    writeMarkup("HP:" + health + "/" + leftAligned(maxStats.health, 3) + "  ");
    writeString("Exp:" + rightAligned(level, 2) + "/" + leftAligned(experience, 5) + "  ", Colour::grey);
    writeString("$:" + money + "  ", Colour::grey);
    writeBurden(burden);
    writeHunger(hunger);
}
