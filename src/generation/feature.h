// Feature, the builder of one part of a level. It builds its area once, and then stays on the level for good
// to answer for the place: its name, its owner, its rank on the map.
#pragma once

#include "core/name.h"
#include "generation/site.h"
#include "objects/raw_target.h"

// What every feature is made from. A kind that needs more has an Init of its own, which begins with this.
struct FeatureInit {
    Image image;
    Rectangle area;
    Level* level = nullptr;
    Target owner;
};

class Feature : public RawTarget {
public:
    using Init = FeatureInit;

    explicit Feature(const FeatureInit& init);
    explicit Feature(ObjectReader& in);
    ~Feature() override;
    void save(Writer& out) const override;

    bool istype(TypeTag tag) const override { return tag == tg_feature || RawTarget::istype(tag); }
    Image getMenuKey() const override { return {glyph}; }
    void setMenuKey(char key) override { glyph = key; }
    Target clone() override { UNREACHABLE(); }
    bool stacksWith(const Target& /*other*/) const override { return false; }

    Point3d getLocation() const override; // a random square of the area
    Rectangle getArea() const override { return area; }
    Level* getLevel() const override;

    bool canPerform(Message message, const Target& other) const override;
    bool perform(Message message, Target other) override;
    int getVal(Query query) const override;
    Target getTarget(Relation relation) const override;

    // Digs until all passable squares of the level are one region.
    void connectRegions(Level& level);

protected:
    // How a build begins: the feature joins the level's list, which keeps it from then on.
    Site settleOn(Level& level);

    String ownNameOr(const char* commonName) const;

    // The order is that of the saved form.
    Target owner;
    Rectangle area;
    char glyph;
    Point3d location; // the map cell and depth of its level
    Name name;
};

// A kind of feature. Of those on a level, the one of the highest rank above 0 gives the level its name and image.
template <TypeTag ownTag, int mapRank>
class FeatureKind : public Feature {
public:
    using Feature::Feature;

    TypeTag gettype() const override { return ownTag; }
    bool istype(TypeTag tag) const override { return tag == ownTag || Feature::istype(tag); }
    int getVal(Query query) const override { return query == val_mapRank ? mapRank : Feature::getVal(query); }
};

// A feature that stands for many levels at once, wherever they lie, and whose name always takes "the".
template <TypeTag ownTag, int mapRank>
class Network : public FeatureKind<ownTag, mapRank> {
    using Base = FeatureKind<ownTag, mapRank>;

public:
    explicit Network(const FeatureInit& init) : Base({init.image, limits, init.level, init.owner}) {}
    explicit Network(ObjectReader& in) : Base(in) {}

    int getVal(Query query) const override { return query == val_definiteName ? 1 : Base::getVal(query); }
};

// The one way to put a feature on a level: it is made from the record, and then builds from it.
template <typename Kind>
Target buildFeature(const typename Kind::Init& init) {
    const Target feature = make<Kind>(init);
    feature.as<Kind>()->build(init);
    return feature;
}
