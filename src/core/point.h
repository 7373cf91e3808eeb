// Point, a place on the screen or in a level, and Point3d, a place in the world. x grows eastward, y southward.
#pragma once

// Integer coordinates with value semantics, usable in constant expressions. Arithmetic and
// comparison work coordinate by coordinate: plain operators return a new value, while setters and
// compound assignments change the object and return it, so that calls can be chained. The setters
// funnel through set, which assigns a whole new value. Point3d repeats the pattern with a third
// coordinate and goes back to Point for its row index. Nothing here checks a range, so bounds are
// the caller's concern.
struct Point {
    int x = 0;
    int y = 0;

    constexpr Point() = default;
    constexpr Point(int x, int y) : x(x), y(y) {}

    // clang-format off
    constexpr int& getx()      { return x; }
    // On a non-const object this hands out the coordinate itself, so point.gety() = 4 changes the
    // point. The const overload returns a copy.
    constexpr int& gety()      { return y; }
    constexpr int getx() const { return x; }
    constexpr int gety() const { return y; }

    // The new value is complete before it is assigned, so point.set(point.y, point.x) swaps the
    // coordinates.
    constexpr Point& set(int newX, int newY) { return *this = {newX, newY}; }
    constexpr Point& setx(int value)  { return set(value, y); }
    constexpr Point& sety(int value)  { return set(x, value); }
    constexpr Point& addx(int amount) { return setx(x + amount); }
    constexpr Point& addy(int amount) { return sety(y + amount); }
    constexpr Point& subx(int amount) { return setx(x - amount); }
    constexpr Point& suby(int amount) { return sety(y - amount); }
    // clang-format on

    constexpr bool operator==(const Point&) const = default;
    constexpr Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    constexpr Point operator-(Point other) const { return {x - other.x, y - other.y}; }
    constexpr Point& operator+=(Point other) { return *this = *this + other; }
    constexpr Point& operator-=(Point other) { return *this = *this - other; }

    [[nodiscard]] constexpr Point negate() const { return {-x, -y}; }
    // Position in an array stored row by row: with rowWidth 80, {3, 2} gives 2 * 80 + 3 = 163.
    // Indexes are unique only while x stays within 0 .. rowWidth - 1, since {80, 1} and {0, 2}
    // both give 160.
    constexpr int index(int rowWidth) const { return y * rowWidth + x; }
    constexpr int sum() const { return x + y; }
};

struct Point3d {
    int x = 0;
    int y = 0;
    int z = 0;

    constexpr Point3d() = default;
    constexpr Point3d(int x, int y, int z) : x(x), y(y), z(z) {}
    constexpr Point3d(Point place, int z) : x(place.x), y(place.y), z(z) {}

    // clang-format off
    constexpr int& getx()      { return x; }
    constexpr int& gety()      { return y; }
    constexpr int& getz()      { return z; }
    constexpr int getx() const { return x; }
    constexpr int gety() const { return y; }
    constexpr int getz() const { return z; }

    constexpr Point3d& set(int newX, int newY, int newZ) { return *this = {newX, newY, newZ}; }
    constexpr Point3d& setx(int value)  { return set(value, y, z); }
    constexpr Point3d& sety(int value)  { return set(x, value, z); }
    constexpr Point3d& setz(int value)  { return set(x, y, value); }
    constexpr Point3d& addx(int amount) { return setx(x + amount); }
    constexpr Point3d& addy(int amount) { return sety(y + amount); }
    constexpr Point3d& addz(int amount) { return setz(z + amount); }
    constexpr Point3d& subx(int amount) { return setx(x - amount); }
    constexpr Point3d& suby(int amount) { return sety(y - amount); }
    constexpr Point3d& subz(int amount) { return setz(z - amount); }
    // clang-format on

    constexpr bool operator==(const Point3d&) const = default;
    constexpr Point3d operator+(Point3d other) const { return {x + other.x, y + other.y, z + other.z}; }
    constexpr Point3d operator-(Point3d other) const { return {x - other.x, y - other.y, z - other.z}; }
    constexpr Point3d& operator+=(Point3d other) { return *this = *this + other; }
    constexpr Point3d& operator-=(Point3d other) { return *this = *this - other; }

    [[nodiscard]] constexpr Point3d negate() const { return {-x, -y, -z}; }
    [[nodiscard]] constexpr Point3d abs() const { return {x < 0 ? -x : x, y < 0 ? -y : y, z < 0 ? -z : z}; }
    // Signed, not a distance: {1, 1, 0}.diff({3, 1, 0}) is {-2, 0, 0}. Follow it with abs for the
    // distance along each axis.
    constexpr Point3d diff(Point3d other) const { return *this - other; }
    constexpr Point toPoint() const { return {x, y}; }
    // z is left out, so places that differ only in z share an index.
    constexpr int index(int rowWidth) const { return toPoint().index(rowWidth); }
    constexpr int sum() const { return x + y + z; }
};

// Where an object is that lies on no level.
inline constexpr Point3d OFF_MAP{-1, -1, -1};
