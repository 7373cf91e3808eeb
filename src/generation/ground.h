// The features that lay plain ground or rock, under everything else.
#pragma once

#include "generation/feature.h"

struct MaterialFeatureInit : FeatureInit {
    Material material;
};

// Ground of one material.
class Field : public FeatureKind<tg_field, 0> {
public:
    using Init = MaterialFeatureInit;

    explicit Field(const Init& init) : FeatureKind(init), material(init.material) {}
    explicit Field(ObjectReader& in);
    void save(Writer& out) const override;

    String getName(NameForm form) const override;
    void build(const Init& init);

private:
    Material material;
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

// Nothing but wall.
class Solid : public FeatureKind<tg_solid, 0> {
public:
    using Init = MaterialFeatureInit;

    explicit Solid(const Init& init) : FeatureKind(init), material(init.material) {}
    explicit Solid(ObjectReader& in);
    void save(Writer& out) const override;

    String getName(NameForm form) const override;
    void build(const Init& init);

private:
    Material material;
};
