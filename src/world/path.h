// Path, the straight line of squares between two locations: what missiles fly along and the player aims with.
#pragma once

#include "core/list.h"
#include "core/point.h"
#include "rules/image.h"

class Path {
public:
    Path() = default;
    Path(Point3d start, Point3d end) : start(start), end(end) {}
    Path(const Path& other) : start(other.start), end(other.end), line(other.line) {} // not drawn, and rewound
    Path& operator=(const Path&) = delete;
    ~Path() { erase(); }

    // Each takes a drawn line off the screen and leaves the path unplotted.
    void setEnds(Point3d newStart, Point3d newEnd);
    void setStart(Point3d newStart) { setEnds(newStart, end); }
    void setEnd(Point3d newEnd) { setEnds(start, newEnd); }
    Point3d getStart() const { return start; }
    Point3d getEnd() const { return end; }

    // The line has the end and not the start. The flags make no difference to it, but must not both be set.
    bool plot(bool firstFlag = false, bool secondFlag = false);
    const List<Point3d>& cells() const { return line; }

    // Little enough stands on it to shoot through. Beyond the edge of the world nothing is clear.
    bool isClear() const;

    void draw();

    // A cursor over the cells. Those that move it answer whether it could go there.
    bool first() { return line.reset(); }
    bool last() { return line.toEnd(); }
    bool next() { return line.next(); }
    bool prev() { return line.prev(); }
    Point3d current() const { return line.get(); }

private:
    void erase();

    Point3d start;
    Point3d end;
    List<Point3d> line;
    List<Image> saved; // what the screen showed under each cell of a drawn line
};
