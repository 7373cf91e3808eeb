// Level, one block of 20 x 14 squares: its ground, what lies on it, and the features that built it.
//
// A level belongs to its LevelHandle and leaves memory when the active window is rebuilt without it, so keep no
// pointer to one from turn to turn. It never leaves while one of its own operations is running.
#pragma once

#include <memory>

#include "objects/raw_target.h"
#include "rules/world_size.h"
#include "world/tile_kind.h"

namespace Map {
struct Bin;
}

struct TileOptions {
    char glyph = '.';
    Material ground = Material::none;
    Material fill = Material::none;
    Point3d location;
    Target feature; // the one that sets the square; never null
    TileKind kind = TileKind::ground;
};

class Level {
public:
    explicit Level(Point3d mapCoord);
    Level(const Level&) = delete;
    Level& operator=(const Level&) = delete;

    Point3d getMapCoord() const { return mapCoord; }
    Rectangle getBorderRect() const { return borderRect; }
    int getOdour() const { return odour; }
    void addOdour(int amount);

    // Of the feature with the highest map rank; empty when none has a rank.
    Image getImage() const;
    String getName() const;

    const Sorted<Target>& features() const { return featureList; }
    void addFeature(Target f);
    void removeFeature(Target f);
    const List<Target>& clouds() const { return cloudList; }
    void addCloud(Target c); // one that is listed already stays listed once
    void removeCloud(Target c);

    // A square is given by its world location, which must lie on this level.
    Target tileAt(Point3d location);
    const TileRecord& recordAt(Point3d location) const { return tiles[indexOf(location)]; }
    void setTile(TileOptions& t_opt); // liquid ground or floor becomes river, in the options too
    Target featureAt(Point3d location) const;
    String nameAt(Point3d location, NameForm form) const;
    int getValAt(Point3d location, Query query) const;
    int obstructionAt(Point3d location) const;
    Target getTargetAt(Point3d location, Relation relation);
    Message bumpMessageAt(Point3d location) const;
    bool canPerformAt(Point3d location, Message message, const Target& asker) const;
    bool performAt(Point3d location, Message message, Target asker);
    void takeDamageAt(Point3d location, const AttackRecord& attack);

    // What lies on the squares. A list is null while nothing does.
    Sorted<Target>* objectsAt(Point3d location) const { return cells[indexOf(location)].inventory.get(); }
    bool moveObject(Target dest, Target object); // false when the object vanished on the way
    bool removeObject(Point3d location, Target object);

    // Puts each object on a random square that suits the first of them, and empties the list.
    void findEmpty(List<Target>& objects);

    // Seeing and drawing.
    bool isVisibleAt(Point3d location) const;
    Image imageAt(Point3d location); // what is in sight is remembered
    void redrawAt(Point3d location);
    void markSeen(Point3d location, int step, int squaredDistance);
    void markUnseen(Point3d location);
    bool isShownAsRemembered(Point3d location) const;

    // For its handle. Unloading is fallAsleep, which runs the objects' handlers on a level that is still whole, and
    // then store, which runs none and leaves the level empty.
    void load();
    void fallAsleep();
    void store();
    bool isInUse() const { return uses > 0; }

    // While a level falls asleep the field of view makes do with the levels in memory, and brings in none.
    static bool isAnyFallingAsleep() { return fallingAsleep > 0; }

    // Keeps a level from being unloaded.
    class Use {
    public:
        explicit Use(Level& level) : level(level) { ++level.uses; }
        Use(const Use&) = delete;
        ~Use() { --level.uses; }

    private:
        Level& level;
    };

private:
    struct LevelCell {
        std::unique_ptr<Sorted<Target>> inventory;
        Target tile;         // null until it is first asked for
        bool greyed = false; // shown in grey, although it is remembered in a colour
    };

    static constexpr int squareCount = level_width * level_height;

    // Column by column, as in the level file.
    int indexOf(Point3d p3d) const {
        ASSERT(borderRect.contains(p3d.toPoint()));
        ASSERT(p3d.getz() == mapCoord.getz());
        return (p3d.x - borderRect.left()) * level_height + (p3d.y - borderRect.top());
    }

    const List<Target>& thingsAt(Point3d location) const;
    bool isBlockingAt(Point3d location) const { return tileKindTable[recordAt(location).kind].blocking; }
    bool stopsMoverAt(Point3d location, const Target& mover) const;
    Target dominantFeature() const;
    bool lookAt(Point3d location);
    bool describeArea(Point3d location) const;
    bool describeSmell() const;

    void addToSquare(Point3d location, Target object);
    bool takeFromSquare(Point3d location, const Target& object);
    void mergeOrAdd(Point3d location, Target object);
    void announceArrival(Point3d location, const Target& object);

    Image rememberImageAt(Point3d location);
    void draw(Point3d location, Image image);

    void readFile();
    void writeFile() const;
    void unpack(const Map::Bin& bin);
    void forgetSight();
    void tellEverything(Message message);

    inline static int fallingAsleep = 0;

    TileRecord tiles[squareCount];
    LevelCell cells[squareCount];
    Sorted<Target> featureList;
    List<Target> cloudList;
    Point3d mapCoord;
    int odour = 0;
    Rectangle borderRect;
    bool matchesFile = false; // then unloading need not write it
    int uses = 0;
};
