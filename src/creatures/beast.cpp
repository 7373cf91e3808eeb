/*
 * Gives creatures a species, a name, a voice and remains. chooseSpecies picks a row of the species
 * table, and the constructor builds the creature on it. When spoken to, a beast first lets its
 * controller react and then phrases its reply, so the answer already reflects a new hostility.
 * Being struck and dying are hooks that call on the owner and leave a garment behind.
 */
#include "creatures/beast.h"

#include "core/random.h"
#include "items/makers.h"
#include "objects/grammar.h"
#include "objects/messages.h"

namespace {

const char* garmentLeftBy(Species species) {
    switch (species) {
    case Species::grizzlyBear:
    case Species::blackBear: return "a bearskin cap";
    case Species::scarecrow: return "a shabby suit";
    default: return nullptr;
    }
}

} // namespace

Species chooseSpecies(const BeastRequest& request, Species first, Species last) {
    // A named kind is taken as it is, without the checks of habitat, level and region.
    if (request.kind != crInvalid) return request.kind;

    Species choice = crInvalid;
    int candidates = 0;
    for (int row = static_cast<int>(first); row <= static_cast<int>(last); ++row) {
        const auto species = static_cast<Species>(row);
        if (!speciesTable[species].qualifies(request.habitats, request.level, request.region)) continue;
        // One pass without a list: the nth candidate replaces the choice with a chance of 1 in n.
        // Of three, the first survives with 1/2 times 2/3, which is 1/3, like the others.
        if (randInt(++candidates) == 0) choice = species;
    }
    return choice;
}

Beast::Beast(Species kind, Sex wantedSex) : Creature(CreatureInit{.sex = wantedSex}) {
    setSpecies(kind);
    chooseSexIfUnspecified();
}

const char* Beast::noun() const {
    const SpeciesInfo& row = speciesInfo();
    // Any sex but female takes the male name, and a species without a name for the sex falls back
    // on its common one.
    const char* bySex = sex == Sex::female ? row.femaleName : row.maleName;
    return bySex ? bySex : row.name;
}

String Beast::getName(NameForm form) const {
    switch (form) {
    case NameForm::label:
    case NameForm::stackLabel: return listName() + Item::getName(form);
    case NameForm::proper: return isKnownByName() ? name.text() : noun();
    default: return String(isAlive() ? "#" : "#dead ") + noun() + "~" + Item::getName(form);
    }
}

bool Beast::perform(Message message, Target other) {
    switch (message) {
    case msg_chat:
    case msg_isHostile: return true;
    case msg_chattedTo: return other && answer(other);
    default: return Creature::perform(message, other);
    }
}

int Beast::getVal(Query query) const {
    if (query != val_gender) return Creature::getVal(query);
    return species == Species::human ? genderBySex() : gender_neuter;
}

int Beast::getSkill(Skill skill, SkillSum sum) const {
    const bool growsWithLevel = skill == Skill::fighting || skill == Skill::marksmanship;
    // A level 3 beast adds 3 to these two skills and nothing to others.
    return Creature::getSkill(skill, sum) + (growsWithLevel ? level : 0);
}

bool Beast::answer(const Target& speaker) {
    // This must come before the reply: a brain may make the speaker its goal here, and then
    // refuses msg_chat, which replyTo turns into a threat.
    if (controller) controller->perform(msg_chattedTo, speaker);

    // The reply is phrased before the beast is named, so that the beast is the sentence's last subject.
    const String reply = isAlive() ? replyTo(speaker) : String(" nothing.");
    const char* sound = isAlive() ? creatureSounds[speciesInfo().sound] : nullptr;
    addMessage(subjectName(handle()) + " " + (sound ? conjugate(sound, false) : "says") + reply);
    return true;
}

// What follows "the dog barks" or "the morlock says".
String Beast::replyTo(const Target& speaker) const {
    const SpeciesInfo& row = speciesInfo();
    const bool hasSound = creatureSounds[row.sound] != nullptr;
    // The speaker's bare skill counts, without its attribute.
    if (speaker->getSkill(row.understandingSkill, skillAlone) < row.understandingLevel) {
        if (!hasSound) return " nothing.";
        const String listener = subjectName(speaker).titleCase();
        return ".  " + listener + " can not understand " + objectName(handle()) + ".";
    }

    // A species with a speech of its own says it even to an enemy.
    if (row.speech) return ", " + quoted(row.speech);
    if (controller && !controller->canPerform(msg_chat, speaker)) {
        return ", " + quoted(canPerform(msg_eat, speaker) ? "Mmmm, dinner!" : "Shut up and fight me!");
    }
    return hasSound ? "." : " nothing.";
}

void Beast::onStruck() {
    if (owner) owner->perform(msg_guard, handle());
}

void Beast::onDeath() {
    const char* garment = garmentLeftBy(species);
    // leaveBehind hands the garment to the parent, so a beast that is nowhere leaves none.
    if (garment && parent()) leaveBehind(rerollUntilNamed(makeClothing(), garment));
}

void Beast::leaveBehind(const Target& trophy) {
    if (getVal(val_visible)) trophy->setFlag(flag_identified);
    parent()->perform(msg_take, trophy);
}
