// The features that lay plain ground or rock, under everything else.
#pragma once

#include "generation/feature.h"

// A feature that fills its area with one material.
template <TypeTag ownTag>
class Filling : public FeatureKind<ownTag, 0> {
    using Base = FeatureKind<ownTag, 0>;

public:
    struct Init : FeatureInit {
        Material material;
    };

    explicit Filling(const Init& init) : Base(init), material(init.material) {}
    explicit Filling(ObjectReader& in) : Base(in), material(loadMaterial(in)) {}
    void save(Writer& out) const override {
        Base::save(out);
        out.enumerator(material);
    }

protected:
    Material material;
};

// Open ground.
class Field : public Filling<tg_field> {
public:
    using Filling::Filling;

    String getName(NameForm form) const override;
    void build(const Init& init) { settleOn(*init.level).lay(area, groundOf(material)); }
};

// Nothing but wall.
class Solid : public Filling<tg_solid> {
public:
    using Filling::Filling;

    String getName(NameForm /*form*/) const override { return String("#solid") + materialTable[material].name + "~"; }
    void build(const Init& init) { settleOn(*init.level).lay(area, wallOf(material)); }
};

// Ground blended from four materials, each of which prevails along its own side.
class FourField : public FeatureKind<tg_fourfield, 1> {
public:
    struct Init : FeatureInit {
        Material north, east, south, west;
    };
    using FeatureKind::FeatureKind;

    String getName(NameForm /*form*/) const override { return "#field~"; }
    void build(const Init& init);
};
