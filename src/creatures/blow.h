// What fighting and shooting have in common: who is struck, with what, and how it is told.
#pragma once

#include <optional>

#include "objects/raw_target.h"

// What an attack is aimed at, remembered as it was before the first blow.
class Victim {
public:
    explicit Victim(Target aimedAt);

    // It has been neither killed nor knocked out of the world since.
    bool stands() const;

    // What gets past its defence does its harm. False for a miss.
    bool strike(const CombatValues& resolved, const Target& attacker, const Target& weapon) const;

    CombatValues defence(CombatKind kind) const;

    // The verb of the hit, or that of its death.
    const char* verbAfter(const char* hitVerb) const;

    const Target target;

private:
    bool wasAlive;
    bool wasOnMap;
};

// The sentence about one attack. It names both sides when it is made, before the blow turns one into a corpse.
class BlowReport {
public:
    BlowReport(Target striker, const Target& victim);
    void tell(const char* verb) const;
    bool isSeen() const { return seen; }

private:
    Target attacker;
    bool seen;
    String subject;
    String object;
};

inline constexpr const char* missVerb = "miss~";

// Taken off the accuracy: of both weapons when two are used at once, and of one that is too heavy for the off hand.
inline constexpr int twoWeaponPenalty = 4;
inline constexpr int heavyOffHandPenalty = 2;

// A wielded weapon that can take part in an attack.
struct ReadyWeapon {
    Target weapon;
    CombatValues values; // the penalties of its hand are in the accuracy
};

// The wielded weapons that give values of that kind, the primary one first; guns only while they are loaded.
std::vector<ReadyWeapon> readyWeapons(const Target& wielder, const Target& primary, const Target& secondary,
                                      CombatKind kind);

// Alive, and not hostile to the player.
bool isPeaceful(const Target& victim);

// 1d20 plus the attacker's fighting.
int rollAccuracy(const Target& attacker);

// The time of an attack with both weapons: the first one's, and as much again as the two differ.
int pairedAttackTime(const Target& first, const Target& second);
