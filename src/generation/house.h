// House: a block of a town, which splits along streets until each part is one building with a door, a person,
// a cellar and, in most shops, a floor full of wares.
#pragma once

#include "generation/feature.h"

// The numbers are saved.
enum class HouseKind : std::int32_t {
    militarySurplus = 0,
    huntingGoods = 1,
    stable = 2,
    pharmacy = 3,
    hardware = 4,
    fineClothing = 5,
    workwear = 6,
    library = 7,
    saloon = 8,
    blackMarket = 9,
    church = 10,
    anyShop = 12, // in an Init: one of those above
    plain = 13,
};

class House : public FeatureKind<tg_house, 2> {
public:
    enum Splitting : bool { staysWhole = false, maySplit = true };

    struct Init : FeatureInit {
        HouseKind kind;
        int budget; // how many buildings in the area may be other than plain
        Splitting split;
    };

    explicit House(const Init& init) : FeatureKind(init), kind(init.kind) {}
    explicit House(ObjectReader& in);
    void save(Writer& out) const override;

    String getName(NameForm form) const override;
    bool perform(Message message, Target other) override;
    void build(const Init& init);

private:
    void erect(const Init& init);
    void shrink();
    void buildShell(const Site& site) const;
    Point chooseDoorway() const;
    void moveIn(const Site& site);

    HouseKind kind;
};
