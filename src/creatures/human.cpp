/*
 * Builds a person from a row of the type table and decides how they answer messages. makeHuman
 * constructs them and then equips them; loading and cloning restore the same state without
 * equipping again. Human::perform and getVal pick out what people do differently and pass the rest
 * to Creature. An attached quest goes along with the person: it is saved, loaded and cloned with
 * them, and told of their movement, talk and death.
 */
#include "creatures/human.h"

#include "core/flavour_text.h"
#include "core/random.h"
#include "core/writer.h"
#include "items/makers.h"
#include "objects/grammar.h"
#include "objects/messages.h"
#include "objects/player_handle.h"
#include "objects/quantity.h"
#include "rules/reputation.h"

namespace {

constexpr char humanGlyph = 't';
constexpr Dice arrowsCarried{3, 6, 0};
constexpr const char* silence = " nothing.";

// For `any` the draw covers the numbers below the first keeper, from 0 (bandit) to 20 (shaman),
// since the librarian is number 21.
HumanType pickType(HumanType wanted) {
    return wanted == HumanType::any ? static_cast<HumanType>(randInt(static_cast<int>(firstKeeperType))) : wanted;
}

// The candidate must be ahead in both weapon type and element; a tie, or a lead in just one, keeps
// the earlier choice. A thing without attack values is compared as a default CombatValues.
bool isBetterWeapon(const Target& candidate, const Target& choice) {
    const CombatValues offered = candidate->getCombatValues(CombatKind::attack).value_or(CombatValues{});
    const CombatValues held = choice->getCombatValues(CombatKind::attack).value_or(CombatValues{});
    return offered.mainWeaponType() > held.mainWeaponType() && offered.mainElement() > held.mainElement();
}

} // namespace

Target makeHuman(HumanType type, Sex sex, Target quest) {
    const Target person = make<Human>(type, sex, std::move(quest));
    person.as<Human>()->equip();
    return person;
}

Human::Human(HumanType type, Sex wantedSex, Target quest)
    : Creature(CreatureInit{.item = {}, .sex = wantedSex}), humanType(pickType(type)), attached(std::move(quest)) {
    setSpecies(Species::human);
    chooseSexIfUnspecified();
    image = {humanGlyph, info().colour};
    level = info().level;
}

// The quest is cloned, so that the copy does not share one with the original.
Human::Human(const Human& other)
    : Creature(other), humanType(other.humanType), attached(other.attached ? other.attached->clone() : Target()) {}

Human::Human(ObjectReader& in)
    : Creature(in), humanType(in.enumerator<HumanType>(NUM_HUMAN_TYPES)), attached(Target::load(in)) {}

void Human::save(Writer& out) const {
    Creature::save(out);
    out.enumerator(humanType);
    attached.save(out);
}

void Human::afterLoading() {
    // Having no quest is fine, but an object of any other type here is reported as damage to the
    // body file.
    if (attached && attached->gettype() != tg_quest) reportDamagedFile(bodyFile.path(serial()), "impossible quest");
    Creature::afterLoading();
}

std::vector<Target> Human::belongings() const {
    std::vector<Target> all = Creature::belongings();
    if (attached) all.push_back(attached);
    return all;
}

// Weapons are taken, not wielded; drawWeapon puts one in hand later. Clothing is worn at once.
void Human::equip() {
    const HumanOutfit& outfit = info().outfit;
    if (outfit.bow) perform(msg_take, rerollUntilNamed(makeRanged(), outfit.bow));
    if (outfit.melee) perform(msg_take, rerollUntilNamed(makeMelee(), outfit.melee));
    if (outfit.clothing) perform(msg_wear, rerollUntilNamed(makeClothing(), outfit.clothing));
    if (outfit.bow) {
        const Target arrow = makeAmmo(AmmoClass::arrow);
        perform(msg_take, make<Quantity>(arrow, arrowsCarried.roll()));
    }
    // The first name depends on the sex, which the constructor has already settled. People who are
    // not keepers get no name here and go by their type's noun.
    if (isKeeper()) name.set(randomFirstName(sex == Sex::male, 0));
}

String Human::getName(NameForm form) const {
    // This comes before the test for death because possessiveName has its own wording for the
    // dead.
    if (form == NameForm::possessive) return possessiveName();
    if (!isAlive()) return "#cadaver~";
    switch (form) {
    case NameForm::label:
    case NameForm::stackLabel: return listName();
    case NameForm::proper: return isKnownByName() ? name.text() : String(noun());
    default: return (isKnownByName() ? name.text() : "#" + String(noun())) + "~";
    }
}

const char* Human::noun() const {
    return sex == Sex::female && info().femaleName ? info().femaleName : info().name;
}

String Human::listName() const {
    // The worth is multiplied by the person's lead in level over the player, plus one, but at
    // least by one. Level 5 against a level 2 player gives 5 - 2 + 1 = 4; against a level 8 player
    // it would be -2, so 1 is used.
    const int factor = thePlayer ? level - thePlayer->getVal(val_level) + 1 : 1;
    const int shownWorth = getVal(val_worth) * (factor > 0 ? factor : 1);
    const String introduction = isKnownByName() ? name.text() + ", " : String();
    return introduction + "#" + ordinal(level) + " level " + noun() + "~ (" + shownWorth + "xp)";
}

String Human::possessiveName() const {
    String marked = "#abandoned~";
    if (isAlive()) {
        marked = getName(NameForm::plain);
        // The plain form ends in "~", so the test looks for "s~": "#sheriff~" becomes
        // "#sheriff~'s", but "James~" becomes "James~'".
        marked += marked.view().ends_with("s~") ? "'" : "'s";
    }
    return nounPhrase(marked, 1, false, false, Article::indefinite);
}

bool Human::canPerform(Message message, const Target& other) const {
    if (message == msg_isHostile && isWaryOf(other ? other : thePlayer)) return true;
    return Creature::canPerform(message, other);
}

bool Human::isWaryOf(const Target& other) const {
    return other && other != handle() &&
           reputationAttitude({.honour = other->getVal(val_honour)}, {.honour = info().lawfulness}) == attitudeWary;
}

int Human::getVal(Query query) const {
    switch (query) {
    case val_trader:
    case val_shopKeeper: return isKeeper();
    case val_honour: return info().lawfulness;
    case val_gender: return genderBySex();
    default: return Creature::getVal(query);
    }
}

bool Human::perform(Message message, Target other) {
    switch (message) {
    case msg_mutate: return resistMutation();
    case msg_chat: return true;
    case msg_chattedTo: return answer(other);
    case msg_wield: return other ? Creature::perform(message, other) : drawWeapon();
    case msg_isHostile: return takeNotice();
    case msg_entered:
    case msg_leaving: return moveWithQuest(message, other);
    case msg_enteredArea: return watchArea(other);
    case msg_guard: return guard(other);
    default: return Creature::perform(message, other);
    }
}

bool Human::resistMutation() {
    if (isVisible()) {
        addMessage("A strange aura surrounds " + nameWithArticle(handle(), Article::indefinite) + " for a moment.");
    }
    return true;
}

// Nothing is said, but the next message may speak of "him" or "her".
bool Human::takeNotice() {
    if (isVisible()) subjectName(handle());
    return true;
}

bool Human::moveWithQuest(Message message, const Target& other) {
    // The quest hears of the move before the body does, and its result is ignored; Creature's
    // answer is the one returned.
    if (attached) attached->perform(message, other);
    return Creature::perform(message, other);
}

bool Human::drawWeapon() {
    if (primary) return false;
    Target choice;
    for (const Target& thing : contents()) {
        if (thing->istype(tg_melee) && (!choice || isBetterWeapon(thing, choice))) choice = thing;
    }
    return choice && Creature::perform(msg_wield, choice);
}

bool Human::answer(const Target& speaker) {
    if (controller) {
        controller->perform(msg_chattedTo, speaker);
    } else {
        addMessage(subjectName(handle()) + " is dead!");
        // Being without a controller counts as death, so the health is brought into line with the
        // message.
        stats.health = 0;
    }

    const SpeciesInfo& people = speciesTable[Species::human];
    const int understanding = speaker ? speaker->getSkill(people.understandingSkill, skillAlone) : 0;
    const char* line = nullptr;
    if (understanding >= people.understandingLevel) {
        randInt(1); // each type has one line to choose from, and a corpse draws it all the same
        if (controller) {
            const bool willing = controller->canPerform(msg_chat, speaker);
            // The quest gives the whole answer, so neither the type's greeting nor the closing
            // message below follows.
            if (willing && attached) return attached->perform(msg_chattedTo, speaker);
            const char* rebuff = info().rebuff ? info().rebuff : "You have made a grave error.";
            line = willing ? info().greeting : rebuff;
        }
    }
    // The line is null when the speaker understands too little, when there is no controller, or
    // when the type has no greeting; the person then "says nothing."
    addMessage(subjectName(handle()) + " says" + (line ? ", " + quoted(line) : String(silence)));
    return true;
}

void Human::onDeath() {
    if (attached) attached->act(msg_die);
}
