// LevelHandle, what the map keeps of one level whether it is in memory, in its file, or not built yet.
// A reference to a handle stays valid until the map is saved or cleared.
#pragma once

#include <memory>

#include "world/level.h"
#include "world/requirement.h"

class LevelHandle {
public:
    explicit LevelHandle(Point3d location) : cell(location) {}
    explicit LevelHandle(Reader& in);
    void save(Writer& out) const;

    // Builds or loads the level when it is not in memory. While that goes on, this already answers the level.
    Level* getLevel() { return level ? level.get() : bringIntoMemory(); }
    Level* levelIfLoaded() const { return level.get(); }
    bool isLoaded() const { return level != nullptr; }
    bool isGenerated() const { return generated; }
    Image getImage() const { return image; }
    Point3d location() const { return cell; }

    // Stairs and things to be placed come to a level that is built already too: at once when it is in memory, else
    // when it is next loaded. Whatever else is required of such a level stays on its handle.
    void addRequirement(Req requirement);
    Sorted<Req>& requirements() { return pending; }

    void unload();
    void reload();

    // The second half of unloading, for a level that has fallen asleep.
    void storeLevel();

    bool operator==(const LevelHandle& other) const { return cell == other.cell; }
    bool operator>(const LevelHandle& other) const { return cell.z > other.cell.z; }

private:
    Level* bringIntoMemory();
    void carryOutLateRequirements();
    bool takeLateRequirement(Req& late);

    std::unique_ptr<Level> level;
    Point3d cell;
    bool generated = false;
    Image image; // for the wilderness map
    Sorted<Req> pending;
};
