// Rising in level: hit points, now and then an attribute, and training.
#include <algorithm>

#include "creatures/player.h"
#include "objects/messages.h"
#include "objects/temp.h"
#include "screen/menu.h"

namespace {

// What it takes to leave a level, and what that brings.
struct LevelRow {
    int experience;
    int skillPoints;
    bool attributePoint;
};

// clang-format off
constexpr LevelRow levelTable[] = {
    // experience  skill points  attribute point
    {0,            3,            false},
    {1000,         2,            false},
    {3000,         2,            false},
    {6000,         2,            true},
    {10000,        2,            false},
    {15000,        1,            false},
    {21000,        1,            false},
    {28000,        1,            true},
    {36000,        1,            false},
    {45000,        1,            false},
    {55000,        1,            false},
    {66000,        1,            true},
    {78000,        1,            false},
    {91000,        1,            false},
    {105000,       1,            false},
    {120000,       1,            true},
    {136000,       1,            false},
    {153000,       1,            false},
    {171000,       1,            false},
    {190000,       1,            true},
};
// clang-format on

constexpr int highestLevel = std::size(levelTable);

constexpr EnumTable<Attribute, const char*, NUM_ATTRIBUTES> statWords = {
    {"coordinated", "perceptive", "strong", "tough", "willful", "knowledgable", "focussed", "fast"}};

// The last two entries of statWords have no counterpart here, so the menu does not offer them.
constexpr Attribute raisableAttributes[] = {Attribute::coordination, Attribute::perception, Attribute::strength,
                                            Attribute::toughness,    Attribute::willpower,  Attribute::knowledge};

Attribute chooseAttribute() {
    List<Target> entries;
    for (const Attribute attribute : raisableAttributes) {
        const String label = attributeNames[attribute];
        entries.add(makePlaceholder({label[0], Colour::white}, label.titleCase(), static_cast<int>(attribute)));
    }
    Menu<Target> menu(entries, boxStyles[WindowKind::command], "Increase Stat");
    // Leaving the menu without a choice only opens it again, as raiseAttribute needs an answer.
    while (!menu.choose()) {
    }
    return static_cast<Attribute>(menu.selected()->getVal(val_entryValue));
}

String trainingTitle(int done, int trainings) {
    return "Train Skills " + String(done + 1) + " of " + trainings;
}

// Fits only a skill that mayTrain has turned down. With a new level of 3 and an attribute of 2, a
// skill at 2 is held back by the attribute, while a skill at 3 has reached the limit of the level.
String refusal(const SkillVal& record, int newLevel) {
    const SkillInfo& info = skillTable[record.skill];
    const String reason =
        record.level < newLevel ? "not " + String(statWords[info.attribute]) + " enough" : "too inexperienced";
    return "You are " + reason + " to train in " + info.name + ".";
}

} // namespace

// Several levels can be gained in one call: at level 1 with 3500 experience the rows for 1000 and
// 3000 are both met, and the loop stops at level 3, whose row asks for 6000.
bool Player::checkLevel() {
    moved = false;
    restCursorOnMap();
    while (level < highestLevel && experience >= levelTable[level].experience) riseOneLevel();
    return true;
}

// The level goes up last. Until then the row, the welcome and mayTrain all count from the old
// value, and an earlier increment would let skills be trained one level too high.
void Player::riseOneLevel() {
    const LevelRow& row = levelTable[level];
    addMessage("Welcome to level " + String(level + 1) + ".");
    flushMessages();
    morePrompt();

    // Taken before raiseAttribute, so a point gained now does not count yet. Toughness 5 and
    // willpower 4 give 9 / 2 = 4, and athletics 2 makes it 6.
    const int gain = (maxStats.toughness + maxStats.willpower) / 2 + getSkill(Skill::athletics, skillAlone);
    maxStats.health += gain;
    stats.health += gain;
    if (row.attributePoint) raiseAttribute();
    // The better of the two bonuses is added, not both: knowledge 5 gives 2 and perception 9 gives
    // 3, so a row with 2 skill points allows 5 trainings.
    trainSkills(row.skillPoints + std::max(stats.knowledge / 2, stats.perception / 3));

    ++level;
    updateBurden();
    drawStatus();
}

// Maximum and current value rise together, so an attribute that is lowered at the moment keeps its
// distance from the maximum.
void Player::raiseAttribute() {
    const Attribute attribute = chooseAttribute();
    ++maxStats.at(attribute);
    ++stats.at(attribute);
}

void Player::trainSkills(int trainings) {
    // Gives every skill one point free of the limit, which is used up when the skill is first
    // trained.
    for (SkillVal& record : skills) record.flag = true;
    List<SkillVal> shown = skillList();
    Menu<SkillVal> menu(shown, boxStyles[WindowKind::command], trainingTitle(0, trainings));

    // Trainings that no skill can take lapse: the menu has no other way out.
    const auto canTakeMore = [this](const SkillVal& record) { return mayTrain(record.skill); };
    for (int done = 0; done < trainings && std::ranges::any_of(skills, canTakeMore);) {
        menu.draw();
        flushMessagesKeepingCursor();
        if (menu.handleKey() != Command::enter) continue;

        SkillVal& record = skills[menu.selected().skill];
        if (!mayTrain(record.skill)) {
            addMessage(refusal(record, level + 1));
            continue;
        }
        ++record;
        record.flag = false;
        // The menu shows copies, so the new level has to be carried over to the selected one.
        menu.selected().copyLevel(record);
        if (++done < trainings) menu.setTitle(trainingTitle(done, trainings));
    }
}

// The first point of each training is always allowed.
bool Player::mayTrain(Skill skill) const {
    // At level 2 with an attribute of 5 the limit is 3, the level that riseOneLevel is about to
    // reach; with an attribute of 2 it is 2.
    const int limit = std::min<int>(level + 1, stats.at(skillTable[skill].attribute));
    return skills[skill].flag || skills[skill].level < limit;
}
