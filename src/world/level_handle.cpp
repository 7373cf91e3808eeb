#include "world/level_handle.h"

#include "core/writer.h"
#include "world/map.h"
#include "world/seams.h"

namespace {

constexpr int savedRequirementSize = 40;

// The file says of each handle whether it owns its level. A handle cannot be copied, so every one does.
constexpr bool master = true;

} // namespace

LevelHandle::LevelHandle(Reader& in) : cell(loadMapCell(in)) {
    in.require(in.flag() == master, "level handle");
    generated = in.flag();
    image = Image::load(in);
    for (int left = in.count(savedRequirementSize); left > 0; --left) pending.add(Req::load(in));
}

void LevelHandle::save(Writer& out) const {
    out.point3d(cell);
    out.flag(master);
    out.flag(generated);
    image.save(out);
    out.int32(pending.numData());
    for (const Req& requirement : pending) requirement.save(out);
}

void LevelHandle::addRequirement(Req requirement) {
    pending.add(std::move(requirement));
    if (generated && level) carryOutLateRequirements();
}

void LevelHandle::unload() {
    if (!level) return;
    level->fallAsleep();
    storeLevel();
}

void LevelHandle::reload() {
    unload();
    getLevel();
}

void LevelHandle::storeLevel() {
    if (!level) return;
    ASSERT(!level->isInUse());
    level->store();
    level.reset();
}

Level* LevelHandle::bringIntoMemory() {
    level = std::make_unique<Level>(cell);
    const Level::Use use(*level);
    if (generated) {
        level->load();
    } else {
        worldSeams.buildLevel(*level);
        image = level->getImage();
        generated = true;
    }
    carryOutLateRequirements();
    Map::markLoaded(cell);
    return level.get();
}

// Without them the other end of the stairs would lead into rock, and a thing hidden there could never be found.
// Each is taken off before it is carried out, so that it is carried out once, whatever it queues meanwhile.
void LevelHandle::carryOutLateRequirements() {
    const Level::Use use(*level);
    for (Req late; takeLateRequirement(late);) worldSeams.applyRequirement(late, *level);
}

bool LevelHandle::takeLateRequirement(Req& late) {
    for (bool more = pending.reset(); more; more = pending.next()) {
        if (!pending.get().suitsBuiltLevel()) continue;
        late = pending.remove();
        return true;
    }
    return false;
}
