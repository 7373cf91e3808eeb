/*
 * Loads and saves a character's skill levels and lays out their menu entries. The menu methods
 * look the skill up in skillTable, so it must not be none, which is what a default SkillVal holds.
 */
#include "rules/skill.h"

#include "core/writer.h"

namespace {

constexpr int levelColumn = 20; // counts the characters of the markup too
constexpr int paddingBytes = 3;
constexpr std::int32_t mostLevels = 1000; // no character comes near it

const char* openingMarkup(SkillMark mark, int level) {
    if (mark == SkillMark::plain) return "<07";
    return mark == SkillMark::withBase && level == 0 ? "<01" : "<11";
}

String levelText(int level) {
    // Two spaces take the room of a text such as "+5", so what follows stays in line.
    if (level == 0) return "  ";
    return String(level > 0 ? "+" : "") + level;
}

} // namespace

Skill loadSkill(Reader& in) {
    return in.enumerator<Skill>(NUM_SKILLS);
}

Image SkillVal::menuKey() const {
    return {skillTable[skill].key, Colour::grey};
}

String SkillVal::menuText(int width) const {
    const SkillInfo& info = skillTable[skill];
    String text = openingMarkup(info.mark, level) + String(info.name).titleCase() + ">";
    // A level of 10 or more takes three characters, as in "+12", so the padding gives up one and
    // the base column does not shift.
    text += String(' ', (level < 10 ? levelColumn : levelColumn - 1) - text.length());
    text += levelText(level);
    text += info.mark == SkillMark::withBase ? String(" <++") + base + ">" : String("   ");
    return text.abbreviate(width);
}

void SkillVal::save(Writer& out) const {
    out.int32(level);
    out.int32(base);
    out.enumerator(skill);
    out.flag(flag);
    // The fields above take 4 + 4 + 4 + 1 = 13 bytes; these bring the record to 16.
    for (int i = 0; i < paddingBytes; ++i) out.uint8(0);
}

SkillVal SkillVal::load(Reader& in) {
    SkillVal value;
    // save writes whatever level it finds, but only -1000 to 1000 can be loaded again.
    value.level = in.int32In(-mostLevels, mostLevels);
    value.base = in.int32In(-mostLevels, mostLevels);
    value.skill = loadSkill(in);
    value.flag = in.flag();
    in.skip(paddingBytes);
    return value;
}
