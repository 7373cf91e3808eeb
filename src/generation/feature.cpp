/*
 * Holds what all features share: their saved form, their owner and name, and the answers they give
 * about their place. Kinds of feature override single queries or messages and pass the rest down
 * to here, from where they go on to RawTarget.
 */
#include "generation/feature.h"

#include "core/random.h"
#include "world/map.h"

Feature::Feature(const FeatureInit& init)
    : RawTarget(init.image), owner(init.owner), area(init.area), glyph(init.image.glyph),
      location(init.level ? init.level->getMapCoord() : Point3d()) {}

// The order must match save. The name comes last, in the body, after the area has been checked.
Feature::Feature(ObjectReader& in)
    : RawTarget(in), owner(Target::load(in)), area(in.rectangle()), glyph(in.int8()), location(loadMapCell(in)) {
    in.require(limits.contains(area.p1) && limits.contains(area.p2), "area of a feature");
    name.load(in);
}

void Feature::save(Writer& out) const {
    RawTarget::save(out);
    owner.save(out);
    out.rectangle(area);
    out.int8(glyph);
    out.point3d(location);
    name.save(out);
}

Feature::~Feature() {
    name.release();
}

Point3d Feature::getLocation() const {
    return {randomPoint(area), location.z};
}

// The level is looked up by its map cell on each call, as the feature keeps no pointer to it.
Level* Feature::getLevel() const {
    return Map::getLevelHandle(location).getLevel();
}

bool Feature::canPerform(Message message, const Target& other) const {
    return message == msg_setOwner || RawTarget::canPerform(message, other);
}

// Overrides in derived kinds must fall back to this, or the owner can no longer be set.
bool Feature::perform(Message message, Target other) {
    if (message != msg_setOwner) return RawTarget::perform(message, other);
    owner = other;
    return true;
}

int Feature::getVal(Query query) const {
    return query == val_inFeature ? 1 : RawTarget::getVal(query);
}

Target Feature::getTarget(Relation relation) const {
    return relation == rel_owner ? owner : RawTarget::getTarget(relation);
}

void Feature::connectRegions(Level& level) {
    Site(level, handle()).joinRegions(&Site::isPassable, "Error digging path in Basement::build()");
}

Site Feature::settleOn(Level& level) {
    level.addFeature(handle());
    return {level, handle()};
}

// The stored name counts only while flag_named is set; otherwise the common name of the kind is
// used.
String Feature::ownNameOr(const char* commonName) const {
    return testFlag(flag_named) ? name.text() : String(commonName);
}
