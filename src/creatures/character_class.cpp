/*
 * Describes the classes a character can have, and answers two questions about a class. A row holds
 * no ClassId, so its position ties it to one, and the rows must keep the order of the enumeration.
 * Fields that a row leaves out keep their defaults: the Priest has no guns and the Engineer no
 * ammunition holder. Equipment is given by name, as text with its article, which lets
 * describeEquipment join the names into a sentence as they are. The skills are indices into
 * skillTable, where reliesOnIncompleteSkills looks them up. Each key is the small first letter of
 * the class's name, and no two are alike.
 */
#include "creatures/character_class.h"

#include <algorithm>

#include "core/noun_phrase.h"

// clang-format off
constexpr EnumTable<ClassId, CharacterClass, NUM_CLASSES> classTable = {{
    {
        .name = "Aviator", .key = 'a', .colour = Colour::lightBlue,
        .attributes = {Attribute::coordination, Attribute::speed},
        .skills = {Skill::acrobatics, Skill::marksmanship, Skill::piloting},
        .reputation = {.fame = 10, .honour = 100},
        .ammunitionHolder = "a bandolier",
        .guns = {{"an imperial luger"}},
        .melee = "a heavy knife",
        .clothing = {"a pair of goggles", "an aviator jacket", "a pair of service breeches", "a pair of kneeboots"},
        .description = "Although the Aviator helped spread the blight during the Last Dust War, their heroism and "
                       "panache is unparalleled.",
    },
    {
        .name = "Deserter", .key = 'd', .colour = Colour::yellow,
        .attributes = {Attribute::coordination, Attribute::toughness},
        .skills = {Skill::athletics, Skill::fighting, Skill::stealth},
        .reputation = {.fame = 10, .honour = -100},
        .ammunitionHolder = "a bandolier",
        .guns = {{"an imperial mauser"}},
        .melee = "a cavalry sabre",
        .clothing = {"a bearskin cap", "an imperial uniform", "a pair of boots"},
        .description = "In the wake of the Last Dust War, the villainous Deserter abandoned his regiment and betrayed "
                       "the people of Texarkana.",
    },
    {
        .name = "Engineer", .key = 'e', .colour = Colour::brown,
        .attributes = {Attribute::strength, Attribute::toughness},
        .skills = {Skill::fighting, Skill::mechanics, Skill::piloting},
        .reputation = {.fame = 5, .honour = 0},
        .guns = {{"a sawn-off shotgun"}},
        .melee = "a heavy wrench",
        .clothing = {"a heavy reefer jacket", "a pair of jeans", "a pair of leather gloves",
                     "a pair of understudded boots"},
        .description = "Although no road-trains have run since the Last Dust War, the Engineer bears valuable insight "
                       "into the few machines that still operate.",
    },
    {
        .name = "Gunslinger", .key = 'g', .colour = Colour::white,
        .attributes = {Attribute::coordination, Attribute::perception},
        .skills = {Skill::acrobatics, Skill::fighting, Skill::marksmanship},
        .reputation = {.fame = 10, .honour = 100},
        .ammunitionHolder = "a bandolier",
        .guns = {{"a gilean sixgun"}},
        .melee = "a machete",
        .clothing = {"a royal pendant", "a drawstring shirt", "a pair of faded jeans", "a pair of spurred boots"},
        .description = "The last of an elite class of gun-knights, the Gunslinger is a master of pistols and the final "
                       "bastion of order.",
    },
    {
        .name = "Priest", .key = 'p', .colour = Colour::indigo,
        .attributes = {Attribute::willpower, Attribute::knowledge},
        .skills = {Skill::diplomacy, Skill::faith, Skill::research},
        .reputation = {.fame = 10, .honour = 100},
        .melee = "an ironwood staff",
        .clothing = {"a string of rosary beads", "a heavy robe", "a pair of black trousers",
                     "a pair of leather sandals"},
        .description = "The Priest still holds onto faith when all others have moved on.  Confessional has been "
                       "unattended for years but the Priest may have enough faith to save all others. ",
    },
    {
        .name = "Sea Lancer", .key = 's', .colour = Colour::lightBlue,
        .attributes = {Attribute::perception, Attribute::willpower},
        .skills = {Skill::diplomacy, Skill::fighting, Skill::marksmanship},
        .reputation = {.fame = 5, .honour = 100},
        .ammunitionHolder = "a bandolier",
        .guns = {{"a harpoon gun"}},
        .melee = "a cutlass",
        .clothing = {"a headscarf", "a waistcoat", "a pair of black trousers", "a pair of kneeboots"},
        .description = "Familiarity with the horrific Fishmen and other deep ones readied the brave Sea Lancer for the "
                       "trip to ancient Vormaline.",
    },
    {
        .name = "Witch Hunter", .key = 'w', .colour = Colour::darkGrey,
        .attributes = {Attribute::strength, Attribute::willpower},
        .skills = {Skill::awareness, Skill::faith, Skill::fighting},
        .reputation = {.fame = 10, .honour = 0},
        .ammunitionHolder = "a bandolier",
        .guns = {{"a long pistol", "a silver bullet"}},
        .melee = "a longsword",
        .clothing = {"a stovepipe hat", "a frock coat", "a pair of striped trousers", "a pair of boots"},
        .description = "Of all the deviants that shamble from the blackened wastes, the witch is the most insidious.  "
                       "The Witch Hunter fights to keep The West pure of these miscreants.",
    },
}};
// clang-format on

bool CharacterClass::reliesOnIncompleteSkills() const {
    // One unfinished skill is enough. If piloting alone were incomplete, the Aviator and the
    // Engineer would both give true, although their other two skills are finished. The flag is
    // read from skillTable at each call and not stored in the class, so completing a skill there
    // changes the answer for every class that lists it, with no edit to the rows above. Attributes
    // play no part.
    return std::ranges::any_of(skills, [](Skill skill) { return !skillTable[skill].complete; });
}

// Lists guns first, then the melee weapon, then the clothing in the order of the row. Slots
// without a name become empty Strings, and these are removed before listPhrase joins the rest,
// since they would otherwise count as things in the list. The Priest, who has no guns, therefore
// starts with the ironwood staff, followed by four garments; sentence() then makes the first
// letter a capital and adds the full stop. The ammunition holder is left out, and so is the second
// text of a gun, such as the Witch Hunter's silver bullet.
String CharacterClass::describeEquipment() const {
    List<String> things;
    for (const Gun& gun : guns) things.add(gun.name);
    things.add(melee);
    for (const char* garment : clothing) things.add(garment);
    things.eraseIf([](const String& thing) { return thing.isEmpty(); });
    return listPhrase(things).sentence();
}
