// Tile, a square of the world as an object that can be asked, entered and left. It hands everything on to its level.
// What lies on the square is the level's, and is in the Tile's own inventory only while the level is unloaded.
#pragma once

#include "objects/raw_target.h"

class Tile final : public RawTarget {
public:
    explicit Tile(Point3d location) : RawTarget(Image{}), location(location) {}
    explicit Tile(ObjectReader& in);
    void save(Writer& out) const override;

    TypeTag gettype() const override { return tg_tile; }
    bool istype(TypeTag tag) const override { return tag == tg_tile || RawTarget::istype(tag); }
    Image getImage() const override;
    String getName(NameForm form) const override;
    Image getMenuKey() const override { return getImage(); }
    void setMenuKey(char /*key*/) override {}
    Target clone() override;
    bool stacksWith(const Target& /*other*/) const override { return false; }

    bool canPerform(Message message, const Target& other) const override;
    bool perform(Message message, Target other) override;
    int getVal(Query query) const override;
    Target getTarget(Relation relation) const override;
    Message getBumpMessage() const override;
    void takeDamage(const AttackRecord& attack) override;

    Point3d getLocation() const override { return location; }
    Level* getLevel() const override;
    void redraw() override;
    void setOverlay(int step, int squaredDistance) override;
    void clearOverlay() override;

    Sorted<Target>* getInventory() const override;
    bool insert(Target thing) override;
    bool remove(Target thing) override;

    // The things change lists and nothing else: their parent is this Tile all along.
    void stow(std::unique_ptr<Sorted<Target>> things) { inventory = std::move(things); }
    std::unique_ptr<Sorted<Target>> unstow() { return std::move(inventory); }

private:
    bool isVisible() const;

    Point3d location;
};
