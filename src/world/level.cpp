// A level as a whole, and what its squares answer and do.
#include "world/level.h"

#include "objects/grammar.h"
#include "objects/messages.h"
#include "objects/target_list.h"
#include "rules/odour.h"
#include "world/field_of_view.h"
#include "world/map.h"
#include "world/tile.h"

// The area is worked out from the map cell once, here.
Level::Level(Point3d mapCoord) : mapCoord(mapCoord), borderRect(Map::cellArea(mapCoord)) {}

void Level::addOdour(int amount) {
    odour += amount;
    // The file does not have the new smell, so the level no longer matches it.
    matchesFile = false;
}

Image Level::getImage() const {
    const Target feature = dominantFeature();
    return feature ? feature->getImage() : Image{};
}

String Level::getName() const {
    const Target feature = dominantFeature();
    return feature ? feature->getName(NameForm::plain) : String();
}

// Picks the feature with the highest map rank. The search starts from 0, so a feature ranked 0 or
// less is passed over and the result can be null, which getImage and getName answer with an empty
// value. On a tie the earlier one stays: of ranks 2, 5 and 5, the second feature wins.
Target Level::dominantFeature() const {
    Target dominant;
    int highestRank = 0;
    for (const Target& feature : featureList) {
        const int rank = feature->getVal(val_mapRank);
        if (rank <= highestRank) continue;
        dominant = feature;
        highestRank = rank;
    }
    return dominant;
}

// The order of adding matters, because featureAt prefers the later of two that overlap.
void Level::addFeature(Target f) {
    ASSERT(f->istype(tg_feature));
    featureList.add(std::move(f));
}

void Level::removeFeature(Target f) {
    ASSERT(f->istype(tg_feature));
    ASSERT(featureList.erase(f));
}

void Level::addCloud(Target c) {
    ASSERT(c->istype(tg_cloud));
    // Adding a cloud twice keeps one entry, so a single removeCloud is enough to take it out.
    if (!cloudList.contains(c)) cloudList.add(std::move(c));
}

void Level::removeCloud(Target c) {
    ASSERT(c->istype(tg_cloud));
    ASSERT(cloudList.erase(c));
}

// The tile object is made when first asked for and then kept in the cell, so later calls return
// the same one. Const methods work from the TileRecord instead and need no such object.
Target Level::tileAt(Point3d location) {
    Target& tile = cells[indexOf(location)].tile;
    if (!tile) tile = make<Tile>(location);
    return tile;
}

void Level::setTile(TileOptions& t_opt) {
    TileRecord& record = tiles[indexOf(t_opt.location)];
    // Liquid ground cannot be plain ground or floor, so those two kinds become a river. The change
    // is made in the caller's options as well, since they come by reference.
    if (isLiquid(t_opt.ground) && (t_opt.kind == TileKind::ground || t_opt.kind == TileKind::floor)) {
        t_opt.kind = TileKind::river;
    }
    record.ground = t_opt.ground;
    record.fill = t_opt.fill;
    record.kind = t_opt.kind;
    record.remembered = {};
    matchesFile = false;
    ASSERT(t_opt.feature);
    // Has to follow the writes to the record, because updateCell reads the obstruction back from
    // the level.
    Map::updateCell(t_opt.location);
}

// A later feature lies over the earlier ones.
Target Level::featureAt(Point3d location) const {
    const Target* topmost = nullptr;
    for (const Target& feature : featureList) {
        if (feature->getArea().contains(location)) topmost = &feature;
    }
    return topmost ? *topmost : Target();
}

String Level::nameAt(Point3d location, NameForm form) const {
    const TileRecord& record = recordAt(location);
    const TileKindInfo& kind = tileKindTable[record.kind];
    const bool isGround = record.kind == TileKind::ground;
    if (form != NameForm::label && form != NameForm::stackLabel) {
        // Wraps the label between the name marks. The inner call asks for the label form, which
        // skips this branch, so the recursion is one call deep. Plain ground goes by the name of
        // its kind here, but by its material alone in a label.
        return "#" + (isGround ? String(kind.name) : nameAt(location, NameForm::label)) + "~";
    }
    if (isGround) return materialAdjective(record.ground);
    return kind.flat ? String(materialAdjective(record.ground)) + " " + kind.name : String(kind.name);
}

int Level::getValAt(Point3d location, Query query) const {
    const TileRecord& record = recordAt(location);
    switch (query) {
    case val_isEmpty: return thingsAt(location).isEmpty();
    case val_walkThrough:
    // The terrain must be clear and the things on it must all agree, so one hidden door is enough
    // to make the square impassable.
    case val_passable: return !isBlockingAt(location) && allAnswer(thingsAt(location), query);
    case val_anyChild:
    case val_stairs: return anyAnswers(thingsAt(location), query);
    case val_living:
    // Answers no for a square out of sight, so the question cannot give away a creature that the
    // player does not see.
    case val_hostileToPlayer: return isVisibleAt(location) && anyAnswers(thingsAt(location), query);
    case val_visible: return isVisibleAt(location);
    case val_liquidGround: return isLiquid(record.ground);
    case val_inFeature: {
        const Target feature = featureAt(location);
        return feature ? feature->getVal(query) : 0;
    }
    case attrib_on_level: return 1;
    case val_material: return static_cast<int>(record.ground);
    case val_obstruction: return obstructionAt(location);
    case val_gender: return gender_neuter;
    default: return 0;
    }
}

// Adds what lies on the square to the obstruction of the terrain, and the sight cache stores the
// sum. A closed gate and a headstone on one square add 5 and 5, so 10 on top of the tile's own
// figure.
int Level::obstructionAt(Point3d location) const {
    const int index = indexOf(location);
    int obstruction = tileKindTable[tiles[index].kind].obstruction;
    if (!cells[index].inventory) return obstruction;
    for (const Target& thing : *cells[index].inventory) obstruction += thing->getVal(val_obstruction);
    return obstruction;
}

Target Level::getTargetAt(Point3d location, Relation relation) {
    if (relation == rel_parent || relation == rel_feature) return featureAt(location);
    if (relation != rel_occupant) return {};
    // The first thing that can be bumped is the occupant. Failing that it is the tile, made if
    // need be, so this relation does not come back empty.
    for (const Target& thing : thingsAt(location)) {
        if (thing->canAct(msg_bump)) return thing;
    }
    return tileAt(location);
}

Message Level::bumpMessageAt(Point3d location) const {
    for (const Target& thing : thingsAt(location)) {
        // Things without a bump message, such as an open or hidden door, are passed over, so one
        // further down the list can still answer.
        if (const Message message = thing->getBumpMessage(); message != msg_none) return message;
    }
    return msg_none;
}

bool Level::canPerformAt(Point3d location, Message message, const Target& asker) const {
    const TileKind kind = recordAt(location).kind;
    switch (message) {
    case msg_drop:
    case msg_reachInside:
    case msg_handledBy:
    case msg_setOwner: return true;
    // Taking in a mover and being bumped by it are exact opposites: for a given asker one of the
    // two holds.
    case msg_take: return !stopsMoverAt(location, asker);
    case msg_bump: return stopsMoverAt(location, asker);
    case msg_fightable:
    case msg_kickable: return isBlockingAt(location);
    case msg_isVisible: return isVisibleAt(location);
    // Without an asker, a river is the one thing that fails this test.
    case msg_checkLevel: return !(asker && stopsMoverAt(location, asker)) && kind != TileKind::river;
    default: return false;
    }
}

bool Level::performAt(Point3d location, Message message, Target asker) {
    const Use use(*this);
    switch (message) {
    case msg_drop:
    // canPerformAt answers for these two, but they must not be sent here to be performed.
    case msg_take: UNREACHABLE();
    case msg_die:
        for (const Target& thing : thingsAt(location)) thing->act(message);
        return true;
    case msg_lookAt: return lookAt(location);
    case msg_describeArea: return describeArea(location);
    case msg_describeSmell: return describeSmell();
    case msg_describeHere: return true;
    default:
        // The things are asked in order until one returns true. A thing that returns true
        // therefore keeps the message from those after it, and one that does not handle it must
        // return false.
        for (const Target& thing : thingsAt(location)) {
            if (thing->perform(message, asker)) return true;
        }
        return false;
    }
}

void Level::takeDamageAt(Point3d location, const AttackRecord& attack) {
    const Use use(*this);
    // Only the first thing is struck, and with nothing there the blow has no effect. Taking the
    // front relies on objectsAt giving null, not an empty list, for a bare square.
    if (const List<Target>* things = objectsAt(location)) things->front()->takeDamage(attack);
}

// Lets callers loop over a square without testing objectsAt for null.
const List<Target>& Level::thingsAt(Point3d location) const {
    return listOrEmpty(objectsAt(location));
}

bool Level::stopsMoverAt(Point3d location, const Target& mover) const {
    if (isBlockingAt(location)) return true;
    for (const Target& thing : thingsAt(location)) {
        // This is canPerform, not getBumpMessage, so a hidden door stops the mover without
        // offering it anything to do.
        if (thing->canPerform(msg_bump, mover)) return true;
    }
    return false;
}

bool Level::lookAt(Point3d location) {
    if (!isVisibleAt(location)) {
        addMessage("You cannot see this location.");
        return false;
    }
    for (const Target& thing : thingsAt(location)) {
        // The first visible thing is described and its answer returned. Things that are present
        // but not visible are skipped, and if none can be seen the tile is named instead.
        if (thing->getVal(val_visible)) return thing->act(msg_lookAt);
    }
    addMessage(tileAt(location)->getLabel() + ".");
    return true;
}

bool Level::describeArea(Point3d location) const {
    const Target feature = featureAt(location);
    // Returns false without a message where no feature covers the square, so the caller can tell
    // that nothing was said.
    if (!feature) return false;
    addMessage("You stand in " + nameWithArticle(feature, Article::possessive) + ".");
    return true;
}

bool Level::describeSmell() const {
    // Air without odour gets no message but still counts as handled, and odourWord is asked for
    // amounts above 0 only.
    if (odour > 0) addMessage(String("The air here smells ") + odourWord(odour) + ".");
    return true;
}
