// RawTarget, the base of every game object, and the one interface through which objects ask and tell one another.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "core/list.h"
#include "core/point.h"
#include "core/rectangle.h"
#include "core/string.h"
#include "objects/attack_record.h"
#include "objects/swap_files.h"
#include "objects/target.h"
#include "objects/target_link.h"
#include "rules/image.h"
#include "rules/material.h"
#include "rules/message.h"
#include "rules/query.h"
#include "rules/skill.h"
#include "rules/type_tag.h"

class Level;

enum class NameForm {
    label = 0,      // for lists and menus, with every detail
    stackLabel = 1, // the same without the unpaid note, which a stack adds for itself
    brief = 2,      // after "the"
    plain = 3,      // in any other sentence
    adjective = 4,
    proper = 5, // a person's own name, a thing's bare noun
    possessive = 6,
};

enum ObjectFlag : std::uint32_t {
    flag_named = 1,      // known by its own name
    flag_owned = 2,      // spoken of with its owner's possessive; of a place: its keeper has seen a visitor
    flag_identified = 8, // known for what it is
    flag_examined = 16,  // seen through a microscope
    flag_deserted = 32,  // a place that has been found without a living keeper
};

enum class Order { before = 0, after = 1, equal = 2 };

enum SkillSum : bool { skillAlone = false, withAttribute = true };

inline constexpr int wholeStack = -1;
inline constexpr int fullLabelWidth = 80;

class Viewable {
public:
    explicit Viewable(Image image) : image(image) {}
    virtual ~Viewable() = default;

    virtual Image getImage() const { return image; }
    void setImage(Image other) { image = other; }

protected:
    Image image;
};

// Whatever changes the world takes its Targets by value: the field or list element that a caller passes is often
// the very one that the call goes on to clear.
class RawTarget : public Viewable {
public:
    RawTarget& operator=(const RawTarget&) = delete;

    // What it is.
    virtual TypeTag gettype() const = 0;
    virtual bool istype(TypeTag tag) const { return tag == tg_rawtarget; }
    virtual String getName(NameForm form) const = 0;
    virtual String getLabel(int width = fullLabelWidth) const;
    virtual Image getMenuKey() const = 0;
    virtual void setMenuKey(char key) = 0;
    virtual int getCount() const { return 1; }
    virtual Target clone() = 0;
    virtual std::uint32_t setFlag(std::uint32_t bits) { return flags |= bits; }
    virtual bool testFlag(std::uint32_t bits) const { return bits ? (flags & bits) == bits : flags == 0; }

    // Messages and queries. An override passes what it does not handle to its base class.
    virtual bool canPerform(Message message, const Target& other) const;
    virtual bool perform(Message message, Target other);
    bool canAct(Message message) const { return canPerform(message, {}); }
    bool act(Message message) { return perform(message, {}); }
    virtual int getVal(Query query) const;
    virtual Target getTarget(Relation relation) const;
    virtual Message getBumpMessage() const { return msg_none; }
    virtual Message isTrap() const { return msg_none; } // what a thing held here performs on it to get free
    Material getMaterial() const { return static_cast<Material>(getVal(val_material)); }

    // Where it is.
    Target parent() const;
    bool isWithin(const Target& other) const; // it is the other, or lies in it at any depth
    virtual void setParent(Target newParent);
    virtual Target detach(int count = wholeStack); // answers what was taken out
    virtual Point3d getLocation() const;
    virtual Rectangle getArea() const { return {}; }
    virtual Level* getLevel() const;
    virtual void redraw();
    virtual void setOverlay(int /*step*/, int /*squaredDistance*/) {}
    virtual void clearOverlay() {}

    // What it contains. The list of getInventory is null when there is nothing, and is deleted when its last element
    // leaves; contents() is that list or an empty one. Walk it or copy it, but do not keep it.
    virtual Sorted<Target>* getInventory() const { return inventory.get(); }
    const List<Target>& contents() const;
    virtual bool insert(Target thing); // false, and nothing changes, when this object lies within the thing
    virtual bool remove(Target thing);
    virtual void clearInventory();
    void makeInventory();
    virtual bool stacksWith(const Target& other) const = 0;
    virtual Order compare(const Target& other) const;

    // Skills and fighting.
    virtual int getSkill(Skill skill, SkillSum sum) const;
    virtual void changeSkill(Skill skill, int amount);
    virtual Check rollCheck(Skill /*skill*/, int /*difficulty*/) { return Check::failure; }
    virtual AttackRecord getAttack() const;
    virtual std::optional<CombatValues> getCombatValues(CombatKind /*kind*/) const { return std::nullopt; }
    virtual void takeDamage(const AttackRecord& /*attack*/) {}
    virtual void modify(int /*experience*/) {}

    // Its own handle. Null while a constructor runs: what is taken in meanwhile gets its parent from setSelf.
    Target handle() const { return Target(self); }
    virtual void setSelf(TargetValue* value);

    // An override writes its base's record first. Saving asks nothing of other objects: they may be on disk already.
    virtual void save(Writer& out) const;

protected:
    explicit RawTarget(Image image) : Viewable(image) {}
    RawTarget(const RawTarget& other); // clones the contents
    explicit RawTarget(ObjectReader& in);

    // Everything that has this object as its parent. A class that holds things outside its inventory adds them, and
    // then needs no more care: they are given their parent, and leave memory, as the contents do.
    virtual std::vector<Target> belongings() const;

    // Runs once an object that was read from disk has its handle and its belongings.
    virtual void afterLoading() {}

    // The same class, with contents that stack one for one in equal numbers.
    bool isLike(const Target& other) const;

    void tellContents(Message message, const Target& other);

    Serial serial() const { return self->serialOf(); }

    std::unique_ptr<Sorted<Target>> inventory;
    std::uint32_t flags = 0;

private:
    friend class TargetValue;

    void adoptLoadedBelongings(TargetValue& value, const Reader& record);
    void swapOutBelongings();
    void orphanBelongings();
    bool reinsert();

    TargetValue* self = nullptr;
    mutable TargetLink parentLink;
};

// The one way to create an object: it is built, given its value and told so.
template <typename Object, typename... Arguments>
Target make(Arguments&&... arguments) {
    auto* value = new TargetValue(new Object(std::forward<Arguments>(arguments)...));
    Target object(value);
    object->setSelf(value);
    return object;
}

// Has the object take random kinds until its name with "a" is the wanted one, in any case; gives up after 1000 tries.
Target rerollUntilNamed(Target object, const String& wanted);
