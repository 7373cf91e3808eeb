// The player's record: making, saving and loading it, and what it answers.
#include "creatures/player.h"

#include <algorithm>

#include "core/save_files.h"
#include "creatures/actor.h"
#include "creatures/character_creation.h"
#include "creatures/starting_kit.h"
#include "rules/world_size.h"
#include "screen/markup.h"
#include "world/map_view.h"

namespace {

constexpr const char* characterFile = "player.dat";
constexpr const char* levelFile = "player.lev";

// What the player carries at ease is counted in multiples of this.
int carryingUnit(int strength, const SpeciesInfo& body) {
    const int sizesAboveHuman = static_cast<int>(body.size) - static_cast<int>(speciesTable[Species::human].size);
    // A body of human size or smaller, or a single size larger, counts as 1; two sizes larger
    // doubles the unit.
    return strength * materialTable[Material::flesh].density * std::max(sizesAboveHuman, 1);
}

} // namespace

Target newPlayer(Target (*makeController)(const Target& player)) {
    const Target player = make<Player>();
    // The controller is made only once the character is complete. If creation fails, begin is not
    // called and thePlayer is returned as it stood.
    if (createCharacter(*player.as<Player>())) player.as<Player>()->begin(makeController(player));
    return thePlayer;
}

Player::Player() : Creature(CreatureInit{}) {
    setSpecies(Species::human);
    image = {glyph, Colour::silver};
}

// Skills start blank, and members not listed here, such as the bill and the reputation, take their
// defaults instead of the original's values.
Player::Player(const Player& other)
    : Creature(other), skills(), moved(other.moved), burden(other.burden), hunger(other.hunger) {}

SkillRecords Player::untrainedSkills() {
    SkillRecords records;
    // Each record is tagged with its own number; loadCharacterFile compares such tags with those
    // in the file.
    for (int index = 0; index < NUM_SKILLS; ++index) records.rows[index].skill = static_cast<Skill>(index);
    return records;
}

void Player::becomeCharacter(Sex chosenSex, const CharacterClass& characterClass) {
    sex = chosenSex;
    image.colour = characterClass.colour;
    giveStartingKit(handle(), characterClass);
    for (const Attribute attribute : characterClass.attributes) ++maxStats.at(attribute);
    for (const Skill skill : characterClass.skills) ++skills[skill];
    classFlags = characterClass.classFlags;
    combatFlags = characterClass.combatFlags;
    reputation = characterClass.reputation;
    // Last, so that the raised attributes count at once and any slowing by the kit's weight is
    // undone; val_speed works the burden out again.
    stats = maxStats;
}

void Player::begin(Target keyboard) {
    thePlayer = handle();
    controller = std::move(keyboard);
    startHunger();
}

Pinned<Player> Player::get() {
    ASSERT(thePlayer);
    // A handle read from the level file may name an object of another type.
    if (!thePlayer.as<Player>()) reportDamagedFile(savePath(levelFile), "impossible player");
    return thePlayer.as<Player>();
}

// With any other controller the world would run on, and never ask for a key.
Target Player::restoredKeyboard() const {
    if (!controller || !controller->istype(tg_playerui) || !controller.as<Actor>()->actsFor(handle())) {
        reportDamagedFile(bodyFile.path(serial()), "impossible controller");
    }
    return controller;
}

void Player::release() {
    // thePlayer is emptied first, so it is already null while the object is being swapped out.
    std::exchange(thePlayer, {}).swapOut();
}

Player::Player(ObjectReader& in)
    : Creature(in), moved(in.flag()), burden(in.enumerator<Burden>(NUM_BURDENS)),
      hunger(in.enumerator<Hunger>(NUM_HUNGER_STAGES)) {
    loadCharacterFile();
}

void Player::save(Writer& out) const {
    Creature::save(out);
    out.flag(moved);
    out.enumerator(burden);
    out.enumerator(hunger);
    saveCharacterFiles();
    // From here on there is no current player until one is loaded or begun.
    thePlayer = {};
}

void Player::loadCharacterFile() {
    Reader in = readSaveFile(savePath(characterFile));
    for (SkillVal& record : skills) {
        const Skill expected = record.skill;
        record = SkillVal::load(in);
        in.require(record.skill == expected, "order of skills");
    }
    classFlags = in.int32();
    combatFlags = in.int32();
    // Braces guarantee evaluation from left to right, so fame is read before honour, as
    // saveCharacterFiles wrote them.
    reputation = {in.int32(), in.int32()};
    for (int count = in.count(sizeof(std::int32_t)); count > 0; --count) unpaidItems.add(Target::load(in));
}

void Player::saveCharacterFiles() const {
    const FileSession session;
    Writer character;
    for (const SkillVal& record : skills) record.save(character);
    character.int32(classFlags);
    character.int32(combatFlags);
    character.int32(reputation.fame);
    character.int32(reputation.honour);
    character.int32(unpaidItems.numData());
    for (const Target& thing : unpaidItems) thing.save(character);
    writeSaveFile(savePath(characterFile), character);

    Writer whereabouts;
    // Level first, then player: loadPlayerLevel reads them in this order.
    whereabouts.point3d(playerLevel);
    handle().save(whereabouts);
    writeSaveFile(savePath(levelFile), whereabouts);
}

void loadPlayerLevel() {
    Reader in = readSaveFile(savePath(levelFile));
    playerLevel = loadMapCell(in);
    thePlayer = Target::loadNonNull(in);
}

void Player::afterLoading() {
    // The player and the depth are set before Creature::afterLoading, so that whatever it runs
    // finds them in place.
    thePlayer = handle();
    Map::setCurrentDepth(playerLevel.z);
    Creature::afterLoading();
}

String Player::getName(NameForm form) const {
    switch (form) {
    // The player typed this name, so characters that would act as markup are escaped.
    case NameForm::proper: return escapeMarkup(typedName());
    case NameForm::possessive: return "your";
    default: return "you";
    }
}

String Player::typedName() const {
    return name.isSet() ? name.text() : String();
}

bool Player::canPerform(Message message, const Target& other) const {
    switch (message) {
    case msg_isHostile: return other && other != handle();
    case msg_removeUnpaid: return other && unpaidItems.contains(other);
    case msg_isVisible: return true;
    case msg_describeHere: return false;
    default: return Creature::canPerform(message, other);
    }
}

int Player::getVal(Query query) const {
    switch (query) {
    // Asking for the speed can change the object: the call goes through the handle to get past
    // const, and may redraw the status.
    case val_speed:
        // Something in the pack may have changed its weight since the last thing was taken or dropped.
        handle().as<Player>()->updateBurden();
        return stats.speed;
    case val_moved: return moved;
    case val_plural:
    case val_visible: return 1;
    case val_living: return 0; // he is not among the creatures that he might aim at
    case val_gender: return gender_you;
    case val_combatFlags: return combatFlags;
    case val_classFlags: return classFlags;
    case val_fame: return reputation.fame;
    case val_honour: return reputation.honour;
    case val_searchRadius: return skills[Skill::awareness].base + 1;
    default: return Creature::getVal(query);
    }
}

int Player::getSkill(Skill skill, SkillSum sum) const {
    // Skill::none has no record, so it must not be used as an index.
    return (skill == Skill::none ? 0 : skills[skill].level) + Creature::getSkill(skill, sum);
}

void Player::changeSkill(Skill skill, int amount) {
    SkillVal& record = skills[skill];
    record.level += amount;
    // A loss can pull the base down, but a gain leaves it: level 3 with base 3, less 1, becomes 2
    // and 2; gaining 1 again makes level 3 with base 2.
    record.base = std::min(record.base, record.level);
    drawStatus();
}

List<SkillVal> Player::skillList() const {
    List<SkillVal> list;
    for (const SkillVal& record : skills) list.add(record);
    return list;
}

bool Player::insert(Target thing) {
    if (!Creature::insert(thing)) return false;
    noteLoadChanged(thing);
    return true;
}

bool Player::remove(Target thing) {
    if (!Creature::remove(thing)) return false;
    noteLoadChanged(thing);
    return true;
}

void Player::noteLoadChanged(const Target& thing) {
    updateBurden();
    // updateBurden redraws only when the stage of burden changes, so a change of money needs its
    // own redraw.
    if (thing && thing->getVal(val_money) != 0) drawStatus();
}

// Two units are carried at ease, a third slows in proportion, and anything beyond brings the speed
// to 1. With a unit of 100 and a maximum speed of 12, a weight of 250 is 50 in excess, so the
// speed is 12 - 12 * 50 / 100 = 6; at 301 it is 1.
void Player::updateBurden() {
    const int unit = carryingUnit(stats.strength, speciesInfo());
    const int excess = getVal(val_carriedWeight) - 2 * unit;
    const Burden before = burden;
    burden = excess > unit ? Burden::overloaded : excess > 0 ? Burden::stressed : Burden::none;

    int speed = burden == Burden::overloaded ? 1 : maxStats.speed;
    // Stressed means an excess above 0 and at most one unit, so the unit cannot be zero here. An
    // excess of exactly one unit gives 0, which the next line lifts to 1.
    if (burden == Burden::stressed) speed -= speed * excess / unit;
    stats.speed = static_cast<std::int8_t>(std::max(speed, 1));
    if (burden != before) drawStatus();
}
