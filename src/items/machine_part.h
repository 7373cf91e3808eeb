// Gears, blades and coils. Built into a weapon, a part adds its own damage.
#pragma once

#include "items/identifiable.h"
#include "objects/item.h"

// The numbers are saved.
enum class PartKind : std::int32_t {
    // The values follow the rows of partKinds in order, so a new kind needs a row at the same
    // position. Adding it just before `any` leaves the numbers in saved games as they are.
    firearmCrest,
    metalSpike,
    metalStud,
    gear,
    chainwheel,
    piston,
    scrapMetal,
    chain,
    buzzsawBlade,
    sparkPlug,
    blastingCap,
    antnomicCylinder,
    drillBit,
    teslaCoil,
    revolverChamber,
    magfeedChamber,
    breechLoadChamber,
    gatlingChamber,
    any, // in a request; has no row
};

// Through Identifiable, setting flag_identified on one part makes its kind known for the others
// too, those made later included.
class MachinePart final : public Identifiable<Item> {
public:
    MachinePart(const ItemRequest& request, PartKind wanted);
    explicit MachinePart(ObjectReader& in);
    void save(Writer& out) const override;

    TypeTag gettype() const override { return tg_machinepart; }
    bool istype(TypeTag tag) const override { return tag == tg_machinepart || Item::istype(tag); }
    Target clone() override { return make<MachinePart>(*this); }
    String getName(NameForm form) const override;

    bool perform(Message message, Target other) override;
    int getVal(Query query) const override;
    bool stacksWith(const Target& other) const override;
    int getSkill(Skill skill, SkillSum sum) const override;
    AttackRecord getAttack() const override;
    std::optional<CombatValues> getCombatValues(CombatKind wanted) const override;

private:
    // Overridden so that everyday kinds count as known; Identifiable's testFlag() calls this
    // version.
    bool isKindKnown() const override;
    bool isFitted() const;
    void become(PartKind other);

    // Indexes partKinds, so it must not be `any`.
    PartKind kind = PartKind::gear;
};
