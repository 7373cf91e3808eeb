// The nine directions of the grid, DirSet, a set of them, and SideSet, the coarser set of a square's four sides.
#pragma once

#include <cstdint>

#include "core/list.h"
#include "core/point.h"

class Reader;
class Writer;

// In screen order, row by row.
enum class Direction { northWest, north, northEast, west, centre, east, southWest, south, southEast };
inline constexpr int directionCount = 9;

inline constexpr Direction compassDirections[] = {
    Direction::northWest, Direction::north,     Direction::northEast, Direction::west,
    Direction::east,      Direction::southWest, Direction::south,     Direction::southEast,
};
inline constexpr Direction orthogonalDirections[] = {Direction::north, Direction::west, Direction::east,
                                                     Direction::south};

constexpr Point deltaOf(Direction direction) {
    const int index = static_cast<int>(direction);
    return {index % 3 - 1, index / 3 - 1};
}

// Only the signs of the vector count.
constexpr Direction directionOf(Point delta) {
    const auto sign = [](int value) { return (value > 0) - (value < 0); };
    return static_cast<Direction>(3 * (sign(delta.y) + 1) + sign(delta.x) + 1);
}

// One direction of a set, to read or to assign.
template <typename Set>
class DirectionFlag {
public:
    constexpr DirectionFlag(Set& set, Direction direction) : set(set), direction(direction) {}
    constexpr DirectionFlag(const DirectionFlag&) = default;
    constexpr operator bool() const { return set.hasDir(direction); }
    constexpr DirectionFlag& operator=(const DirectionFlag& other) { return *this = static_cast<bool>(other); }
    constexpr DirectionFlag& operator=(bool on) {
        set.setDir(direction, on);
        return *this;
    }

private:
    Set& set;
    Direction direction;
};

// The eight compass directions, the ground (up or down the stairs) and self (staying in place).
// Direction::centre sets and clears the last two together, and tests the ground.
class DirSet {
public:
    constexpr DirSet() = default;
    constexpr DirSet(std::initializer_list<Direction> directions) {
        for (Direction direction : directions) setDir(direction, true);
    }

    constexpr void clear() { setAll(false); }
    constexpr void setAll(bool on) { change(allFlags, on); }
    constexpr void invert() { bits ^= allFlags; }

    constexpr void setDir(Direction direction, bool on) {
        const int flag = flagOf(direction);
        change(flag == groundFlag ? groundFlag | selfFlag : flag, on);
    }
    constexpr bool hasDir(Direction direction) const { return (bits & flagOf(direction)) != 0; }
    constexpr DirectionFlag<DirSet> operator[](Point delta) { return {*this, directionOf(delta)}; }
    constexpr bool operator[](Point delta) const { return hasDir(directionOf(delta)); }

    constexpr void setGround(bool on) { change(groundFlag, on); }
    constexpr void setSelf(bool on) { change(selfFlag, on); }
    constexpr bool hasGround() const { return (bits & groundFlag) != 0; }
    constexpr bool hasSelf() const { return (bits & selfFlag) != 0; }

    int count() const;
    int countOrthogonal() const;
    int countDiagonal() const;
    constexpr bool isEmpty() const { return (bits & allFlags) == 0; }
    constexpr bool operator==(const DirSet& other) const { return ((bits ^ other.bits) & allFlags) == 0; }

    Point offset() const;       // the delta of the first compass direction, or (0, 0)
    List<Point> points() const; // the deltas of all compass directions

    // One 16-bit word.
    void save(Writer& out) const;
    void load(Reader& in);

private:
    static constexpr int groundFlag = 1 << static_cast<int>(Direction::centre);
    static constexpr int selfFlag = 1 << directionCount;
    static constexpr int allFlags = 2 * selfFlag - 1;

    static constexpr int flagOf(Direction direction) {
        const int index = static_cast<int>(direction);
        return index >= 0 && index < directionCount ? 1 << index : groundFlag;
    }
    constexpr void change(int flags, bool on) { bits = static_cast<std::uint16_t>(on ? bits | flags : bits & ~flags); }

    std::uint16_t bits = 0;
};

// The four sides and, like a DirSet, two flags for the centre. A diagonal stands for both of its sides.
class SideSet {
public:
    constexpr SideSet() = default;
    constexpr SideSet(std::initializer_list<Direction> directions) {
        for (Direction direction : directions) setDir(direction, true);
    }

    constexpr void clear() { setAll(false); }
    constexpr void setAll(bool on) { change(allFlags, on); }

    constexpr void setDir(Direction direction, bool on) {
        const int flags = flagsOf(direction);
        change(flags == groundFlag ? groundFlag | selfFlag : flags, on);
    }
    constexpr bool hasDir(Direction direction) const { return (bits & flagsOf(direction)) == flagsOf(direction); }
    constexpr DirectionFlag<SideSet> operator[](Point delta) { return {*this, directionOf(delta)}; }
    constexpr bool operator[](Point delta) const { return hasDir(directionOf(delta)); }

    int count() const;
    constexpr bool isEmpty() const { return (bits & allFlags) == 0; }
    constexpr bool operator==(const SideSet& other) const { return ((bits ^ other.bits) & allFlags) == 0; }

    Point offset() const; // the delta of the first side, or (0, 0)

    // One byte.
    void save(Writer& out) const;
    void load(Reader& in);

private:
    enum Flag { northFlag = 1, westFlag = 2, eastFlag = 4, southFlag = 8, groundFlag = 16, selfFlag = 32 };
    static constexpr int allFlags = 2 * selfFlag - 1;

    static constexpr int flagsOf(Direction direction) {
        switch (direction) {
        case Direction::northWest: return northFlag | westFlag;
        case Direction::north: return northFlag;
        case Direction::northEast: return northFlag | eastFlag;
        case Direction::west: return westFlag;
        case Direction::east: return eastFlag;
        case Direction::southWest: return southFlag | westFlag;
        case Direction::south: return southFlag;
        case Direction::southEast: return southFlag | eastFlag;
        default: return groundFlag;
        }
    }
    constexpr void change(int flags, bool on) { bits = static_cast<std::uint8_t>(on ? bits | flags : bits & ~flags); }

    std::uint8_t bits = 0;
};
