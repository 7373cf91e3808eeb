// Things that are identified by kind: to know one telescope is to know them all.
#pragma once

#include <cstdint>

#include "objects/raw_target.h"

// It lasts while the program runs, from one game into the next, and is not saved.
class KnownKinds {
public:
    void learn(const RawTarget& thing) { kindsByClass[thing.gettype()] |= bitOf(thing); }
    bool knows(const RawTarget& thing) const { return (kindsByClass[thing.gettype()] & bitOf(thing)) != 0; }

private:
    static std::uint64_t bitOf(const RawTarget& thing) { return std::uint64_t{1} << thing.getVal(val_kind); }

    std::uint64_t kindsByClass[tg_invalid] = {};
};

inline KnownKinds knownKinds;

// Makes flag_identified count for the whole kind, which the class tells through val_kind.
template <typename Base>
class Identifiable : public Base {
public:
    std::uint32_t setFlag(std::uint32_t bits) override {
        if (bits & flag_identified) knownKinds.learn(*this);
        return Base::setFlag(bits);
    }

    bool testFlag(std::uint32_t bits) const override {
        if (!(bits & flag_identified) || !isKindKnown()) return Base::testFlag(bits);
        const std::uint32_t otherBits = bits & ~flag_identified;
        return otherBits == 0 || Base::testFlag(otherBits);
    }

protected:
    using Base::Base;

    virtual bool isKindKnown() const { return knownKinds.knows(*this); }
};
