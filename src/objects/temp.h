// Menu entries that are not plain game objects: a thing with a label, or a text that stands for a choice.
// A Temp is never saved, and belongs in a menu's list only: hand on thingBehind(entry), never the entry.
#pragma once

#include "objects/raw_target.h"

struct TempRequest {
    Image key;
    String prefix;
    String suffix;
    int value = 0; // answered to val_entryValue
    Target thing;  // may be null
};

class Temp : public RawTarget {
public:
    explicit Temp(TempRequest request);
    Temp(const Temp& other);
    void save(Writer& out) const override;

    TypeTag gettype() const override { return tg_temp; }
    bool istype(TypeTag tag) const override;
    Target clone() override { return make<Temp>(*this); }
    String getLabel(int width = fullLabelWidth) const override;
    String getName(NameForm form) const override;
    Image getMenuKey() const override { return image; }
    void setMenuKey(char key) override { image.glyph = key; }
    int getCount() const override;

    bool canPerform(Message message, const Target& other) const override;
    bool perform(Message message, Target other) override;
    int getVal(Query query) const override;
    Target getTarget(Relation relation) const override;
    int getSkill(Skill skill, SkillSum sum) const override;

    void setParent(Target newParent) override;
    Target detach(int count = wholeStack) override;
    Sorted<Target>* getInventory() const override;
    bool insert(Target thing) override;
    bool remove(Target thing) override;
    bool stacksWith(const Target& /*other*/) const override { return false; }

    const Target& wrapped() const { return targ; }

private:
    String prefix;
    String suffix;
    int value;
    Target targ;
};

// A line of text under a letter.
Target makePlaceholder(Image key, const String& text, int value = 0);

// The thing under its own image, with a remark after its name.
Target makeLabelled(const Target& thing, const String& suffix);

// The thing that a menu entry stands for: the entry itself when it is no Temp, and null for a placeholder.
Target thingBehind(const Target& entry);
