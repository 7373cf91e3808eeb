// Rectangle, an area of the screen or of a level. Both corners belong to it; p1 is taken to be the top left one.
#pragma once

#include "core/assertion.h"
#include "core/point.h"

struct Rectangle {
    class Points;

    Point p1;
    Point p2;

    constexpr Rectangle() = default;
    constexpr Rectangle(Point p1, Point p2) : p1(p1), p2(p2) {}
    constexpr Rectangle(int x1, int y1, int x2, int y2) : p1(x1, y1), p2(x2, y2) {}

    constexpr Rectangle& set(Point first, Point second) { return *this = {first, second}; }
    constexpr Rectangle& set(int x1, int y1, int x2, int y2) { return *this = {x1, y1, x2, y2}; }

    // clang-format off
    constexpr Point& topLeft()          { return p1; }
    constexpr Point& bottomRight()      { return p2; }
    constexpr Point topLeft() const     { return p1; }
    constexpr Point bottomRight() const { return p2; }

    constexpr int& getx1() { return p1.x; }
    constexpr int& gety1() { return p1.y; }
    constexpr int& getx2() { return p2.x; }
    constexpr int& gety2() { return p2.y; }
    constexpr void setx1(int value) { p1.x = value; }
    constexpr void sety1(int value) { p1.y = value; }
    constexpr void setx2(int value) { p2.x = value; }
    constexpr void sety2(int value) { p2.y = value; }

    constexpr int left() const   { return p1.x; }
    constexpr int top() const    { return p1.y; }
    constexpr int right() const  { return p2.x; }
    constexpr int bottom() const { return p2.y; }
    constexpr int width() const  { return greater(p1.x, p2.x) - lesser(p1.x, p2.x) + 1; }
    constexpr int height() const { return greater(p1.y, p2.y) - lesser(p1.y, p2.y) + 1; }
    // clang-format on

    constexpr bool contains(Point p) const { return p1.x <= p.x && p.x <= p2.x && p1.y <= p.y && p.y <= p2.y; }
    constexpr bool contains(Point3d p) const { return contains(p.toPoint()); }

    // Whether the point lies on the line through such an edge, however far outside.
    constexpr bool onVerticalEdge(Point p) const { return p.x == p1.x || p.x == p2.x; }
    constexpr bool onHorizontalEdge(Point p) const { return p.y == p1.y || p.y == p2.y; }
    constexpr bool onVerticalEdge(Point3d p) const { return onVerticalEdge(p.toPoint()); }
    constexpr bool onHorizontalEdge(Point3d p) const { return onHorizontalEdge(p.toPoint()); }

    constexpr Point centre() const { return {(p1.x + p2.x) / 2, (p1.y + p2.y) / 2}; }

    // 0 top left, 1 top right, 2 bottom left, 3 bottom right. Quarters share a middle row or column.
    constexpr Rectangle quadrant(int index) const {
        const int halfX = (width() - 1) / 2;
        const int halfY = (height() - 1) / 2;
        switch (index % 4) {
        case 0: return {p1.x, p1.y, p1.x + halfX, p1.y + halfY};
        case 1: return {p2.x - halfX, p1.y, p2.x, p1.y + halfY};
        case 2: return {p1.x, p2.y - halfY, p1.x + halfX, p2.y};
        case 3: return {p2.x - halfX, p2.y - halfY, p2.x, p2.y};
        default: UNREACHABLE();
        }
    }

    // Smaller by that much on every side, or larger for a negative margin.
    [[nodiscard]] constexpr Rectangle inset(int margin) const {
        return {p1.x + margin, p1.y + margin, p2.x - margin, p2.y - margin};
    }

    // Every contained point, row by row, for a range-for.
    constexpr Points points() const;

    // The intersection. Without an overlap p1 ends up beyond p2, and the result contains nothing.
    constexpr Rectangle& operator&=(Rectangle other) {
        return set(greater(p1.x, other.p1.x), greater(p1.y, other.p1.y), lesser(p2.x, other.p2.x),
                   lesser(p2.y, other.p2.y));
    }

    constexpr bool operator==(const Rectangle&) const = default;
    constexpr Rectangle operator+(Rectangle other) const { return {p1 + other.p1, p2 + other.p2}; }
    constexpr Rectangle operator-(Rectangle other) const { return {p1 - other.p1, p2 - other.p2}; }
    constexpr Rectangle& operator+=(Rectangle other) { return *this = *this + other; }
    constexpr Rectangle& operator-=(Rectangle other) { return *this = *this - other; }
    constexpr Rectangle& operator+=(Point shift) { return set(p1 + shift, p2 + shift); }
    constexpr Rectangle& operator-=(Point shift) { return set(p1 - shift, p2 - shift); }

    constexpr Rectangle& normalize() {
        return set(lesser(p1.x, p2.x), lesser(p1.y, p2.y), greater(p1.x, p2.x), greater(p1.y, p2.y));
    }

private:
    // Nearly every file includes this one, and <algorithm> is slow to compile.
    static constexpr int lesser(int a, int b) { return a < b ? a : b; }
    static constexpr int greater(int a, int b) { return a < b ? b : a; }
};

class Rectangle::Points {
public:
    struct End {};

    constexpr explicit Points(Rectangle area) : area(area), at(area.p1) {}

    constexpr Points begin() const { return *this; }
    constexpr End end() const { return {}; }
    constexpr bool operator==(End) const { return !area.contains(at); }
    constexpr Point operator*() const { return at; }
    constexpr Points& operator++() {
        at = at.x < area.right() ? Point(at.x + 1, at.y) : Point(area.left(), at.y + 1);
        return *this;
    }

private:
    Rectangle area;
    Point at;
};

constexpr Rectangle::Points Rectangle::points() const {
    return Points(*this);
}
