// How GoogleTest shows the core's values when an expectation fails.
#pragma once

#include <ostream>

#include "core/rectangle.h"
#include "core/string.h"

// Writes strings in quotes and points in parentheses, through overloads that GoogleTest finds by
// argument type. A rectangle is its two corners, each printed by the point overload, as in (0,
// 0)-(4, 4).
inline void PrintTo(const String& text, std::ostream* out) {
    *out << '"' << text.view() << '"';
}

inline void PrintTo(const Point& point, std::ostream* out) {
    *out << '(' << point.x << ", " << point.y << ')';
}

inline void PrintTo(const Point3d& point, std::ostream* out) {
    *out << '(' << point.x << ", " << point.y << ", " << point.z << ')';
}

inline void PrintTo(const Rectangle& area, std::ostream* out) {
    PrintTo(area.p1, out);
    *out << '-';
    PrintTo(area.p2, out);
}
