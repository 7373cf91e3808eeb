/*
 * Fits out a new character from the lists of its class. Things are made at random, rerolled until
 * they bear the name asked for, and handed over by wear, wield and take messages. The ammunition
 * holder is worn before the guns come, so that it is in place when giveGun looks for somewhere to
 * put spare rounds.
 */
#include "creatures/starting_kit.h"

#include "creatures/coins.h"
#include "creatures/creature.h"
#include "items/makers.h"
#include "objects/quantity.h"

namespace {

constexpr Dice rounds{1, 6, 18};
constexpr int rations = 2;
constexpr int dollars = 5;
constexpr Dice cents{1, 99, 0};

Target seasonedWeapon(Target weapon, const char* name) {
    rerollUntilNamed(weapon, name)->act(msg_raiseLevel);
    return weapon;
}

void giveGun(const Target& player, const CharacterClass::Gun& wanted) {
    const Target gun = seasonedWeapon(makeRanged(), wanted.name);
    player->perform(msg_wield, gun);

    // The class comes from the gun itself, so the rounds suit it even when the character class
    // names no ammunition.
    const Target round = makeAmmo(static_cast<AmmoClass>(gun->getVal(val_ammoClass)));
    if (wanted.ammunition) rerollUntilNamed(round, wanted.ammunition);
    const Target ammunition = make<Quantity>(round, rounds.roll());
    ammunition->perform(msg_setOwner, player);
    gun->perform(msg_load, ammunition);
    if (ammunition->isWithin(gun)) return; // it took them all
    player->perform(player->canPerform(msg_wear, ammunition) ? msg_wear : msg_take, ammunition);
}

// A two-handed gun cannot be switched to the second hand, so it ends up in the pack.
void giveWeapons(const Target& player, const CharacterClass& characterClass) {
    for (const CharacterClass::Gun& gun : characterClass.guns) {
        if (gun.name) giveGun(player, gun);
    }
    if (characterClass.melee) {
        const Target weapon = seasonedWeapon(makeMelee(), characterClass.melee);
        // A one-handed gun moves to the second hand here and leaves the first free for the melee
        // weapon. The switch at the end then brings the gun back to the first hand. Without a
        // second weapon that last switch is left out, and the melee weapon stays in hand.
        player->act(msg_switch);
        player->perform(msg_wield, weapon);
    }
    if (player.as<Creature>()->secondaryWeapon()) player->act(msg_switch);
}

void giveProvisions(const Target& player) {
    player->perform(msg_take, make<Quantity>(rerollUntilNamed(makeFood(), "a food ration"), rations));
    player->perform(msg_take, makeDollars(dollars));
    player->perform(msg_take, makeCents(cents.roll()));
}

} // namespace

void giveStartingKit(const Target& player, const CharacterClass& characterClass) {
    if (characterClass.ammunitionHolder) {
        player->perform(msg_wear, rerollUntilNamed(makeQuiver(), characterClass.ammunitionHolder));
    }
    giveWeapons(player, characterClass);
    for (const char* garment : characterClass.clothing) {
        if (garment) player->perform(msg_wear, rerollUntilNamed(makeClothing(), garment));
    }
    giveProvisions(player);
}
