// A level leaving memory and coming back: its squares go to its own file, its objects into a bin.
#include <limits>

#include "core/save_files.h"
#include "objects/game_state.h"
#include "world/bin.h"
#include "world/level.h"
#include "world/map.h"
#include "world/tile.h"

namespace {

constexpr int largestOdour = std::numeric_limits<std::int16_t>::max(); // far beyond that of the deepest sewer

String levelFilePath(Point3d cell) {
    return savePath(String(cell.x) + "_" + cell.y + (cell.z >= 0 ? "_" : "") + cell.z + ".LEV");
}

void saveRecord(Writer& out, const TileRecord& record) {
    out.enumerator(record.ground);
    out.enumerator(record.fill);
    out.enumerator(record.kind);
    out.int32(record.seenStep);
    out.int32(record.seenDistance);
    record.remembered.save(out);
}

TileRecord loadRecord(Reader& in) {
    return {.ground = loadMaterial(in),
            .fill = loadMaterialOrNone(in),
            .kind = in.enumerator<TileKind>(NUM_TILE_KINDS),
            .seenStep = in.int32In(0, 0),
            .seenDistance = in.int32(),
            .remembered = Image::load(in)};
}

// Counts those that are in the middle of a call.
class Counted {
public:
    explicit Counted(int& count) : count(count) { ++count; }
    Counted(const Counted&) = delete;
    ~Counted() { --count; }

private:
    int& count;
};

void requireOfBin(bool holds) {
    if (!holds) reportDamagedFile(savePath(Map::fileName), "impossible object in a bin");
}

} // namespace

void Level::load() {
    const FileSession session;
    readFile();
    if (const std::optional<Map::Bin> bin = Map::takeBin(mapCoord)) unpack(*bin);
    tellEverything(msg_wake);
}

// The clouds go while the level still knows what is in sight, so that the view follows one that was seen.
void Level::fallAsleep() {
    const Use use(*this);
    const Counted asleep(fallingAsleep);
    if (!tearingDown) {
        for (const Target& cloud : cloudList) cloud->act(msg_die);
    }
    forgetSight();
    tellEverything(msg_die);
}

void Level::store() {
    forgetSight();
    if (!matchesFile) writeFile();

    Map::Bin bin(mapCoord);
    for (const Point square : borderRect.points()) {
        const Point3d location(square, mapCoord.z);
        auto& cell = cells[indexOf(location)];
        Target tile = std::move(cell.tile);
        if (!tile || (!cell.inventory && tile.numReferences() == 1)) continue;
        tile.as<Tile>()->stow(std::move(cell.inventory));
        bin.tiles.add({std::move(tile), location});
    }
    bin.features.append(featureList);
    Map::addBin(std::move(bin));
    featureList.clear();
    cloudList.clear();
}

void Level::readFile() {
    Reader in = readSaveFile(levelFilePath(mapCoord));
    odour = in.int32In(-largestOdour, largestOdour);
    for (TileRecord& record : tiles) record = loadRecord(in);
    matchesFile = true;
}

void Level::writeFile() const {
    Writer out;
    out.int32(odour);
    for (const TileRecord& record : tiles) saveRecord(out, record);
    writeSaveFile(levelFilePath(mapCoord), out);
}

void Level::unpack(const Map::Bin& bin) {
    // Every Tile is in its place before any is read back, since what lies on one may ask for another.
    for (const auto& [tile, location] : bin.tiles) cells[indexOf(location)].tile = tile;

    for (const auto& [tile, location] : bin.tiles) {
        requireOfBin(tile.as<Tile>() && tile->getLocation() == location && !objectsAt(location));
        cells[indexOf(location)].inventory = tile.as<Tile>()->unstow();
        for (const Target& thing : thingsAt(location)) {
            if (thing->istype(tg_cloud)) addCloud(thing);
        }
    }
    for (const Target& feature : bin.features) {
        requireOfBin(feature && feature->istype(tg_feature));
        addFeature(feature);
    }
}

void Level::forgetSight() {
    for (TileRecord& record : tiles) record.seenStep = 0;
}

// Clouds neither sleep nor wake: one that is saved keeps its pending turn.
void Level::tellEverything(Message message) {
    for (const Point square : borderRect.points()) {
        for (const Target& thing : thingsAt({square, mapCoord.z})) {
            if (!thing->istype(tg_cloud)) thing->act(message);
        }
    }
}
