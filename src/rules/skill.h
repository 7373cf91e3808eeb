// The 13 skills, a character's level in one of them, and the outcomes of a skill check.
#pragma once

#include <cstdint>

#include "core/string.h"
#include "rules/enum_table.h"
#include "rules/image.h"
#include "rules/stats.h"

// The numbers are saved.
enum class Skill : std::int32_t {
    acrobatics = 0,
    animalEmpathy = 1,
    athletics = 2,
    awareness = 3,
    diplomacy = 4,
    fighting = 5,
    faith = 6,
    healing = 7,
    marksmanship = 8,
    mechanics = 9,
    piloting = 10,
    research = 11,
    stealth = 12,
    none = 13, // has no row
};

inline constexpr int NUM_SKILLS = static_cast<int>(Skill::none);

// How a skill looks in the menus.
enum class SkillMark {
    plain = 0,
    withBase = 1, // its base level is shown too, and it is dim while its level is 0
    bright = 2,
};

struct SkillInfo {
    char key;
    const char* name;
    const char* profession;
    Attribute attribute; // the one that governs it
    SkillMark mark;
    bool complete; // character creation warns of those that are not
};

// clang-format off
inline constexpr EnumTable<Skill, SkillInfo, NUM_SKILLS> skillTable = {{
    //    name              profession      governed by              mark                 complete
    {'a', "acrobatics",     "acrobat",      Attribute::coordination, SkillMark::plain,    true},
    {'e', "animal empathy", "farmer",       Attribute::willpower,    SkillMark::bright,   true},
    {'A', "athletics",      "athlete",      Attribute::strength,     SkillMark::plain,    true},
    {'w', "awareness",      "investigator", Attribute::perception,   SkillMark::withBase, true},
    {'d', "diplomacy",      "diplomat",     Attribute::willpower,    SkillMark::bright,   true},
    {'f', "fighting",       "soldier",      Attribute::coordination, SkillMark::plain,    true},
    {'F', "faith",          "priest",       Attribute::willpower,    SkillMark::plain,    false},
    {'h', "healing",        "surgeon",      Attribute::knowledge,    SkillMark::bright,   true},
    {'m', "marksmanship",   "rifleman",     Attribute::perception,   SkillMark::plain,    true},
    {'M', "mechanics",      "mechanic",     Attribute::knowledge,    SkillMark::bright,   true},
    {'p', "piloting",       "pilot",        Attribute::coordination, SkillMark::plain,    false},
    {'r', "research",       "scholar",      Attribute::knowledge,    SkillMark::plain,    true},
    {'s', "stealth",        "drifter",      Attribute::coordination, SkillMark::withBase, true},
}};
// clang-format on

// Stored as an int32; never none.
Skill loadSkill(Reader& in);

struct SkillVal {
    std::int32_t level = 0; // may be below the base for a while
    std::int32_t base = 0;
    Skill skill = Skill::none;
    bool flag = false; // for the character screens: its first point is free

    constexpr SkillVal() = default;
    constexpr SkillVal(int level, Skill skill) : level(level), skill(skill) {}

    constexpr bool operator==(const SkillVal&) const = default;

    constexpr SkillVal& operator++() {
        ++level;
        return *this;
    }
    constexpr SkillVal operator++(int) {
        const SkillVal before = *this;
        ++level;
        return before;
    }
    constexpr void copyLevel(const SkillVal& other) { level = other.level; }

    Image menuKey() const;
    String menuText(int width) const;

    // 16 bytes: level, base, skill, the flag and three that mean nothing. A saved skill is never none.
    void save(Writer& out) const;
    static SkillVal load(Reader& in);
};

// The outcome of a skill check. The outer two take a natural 1 or 20.
enum class Check { fumble, failure, success, triumph };

constexpr bool succeeded(Check check) {
    return check >= Check::success;
}
