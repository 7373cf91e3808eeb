/*
 * Makes a feature of a single square, laying the floor before the stairs are put on it. The target
 * depth follows the base class's data in the file.
 */
#include "generation/stairway.h"

#include "world/stairs.h"

Stairway::Stairway(const Init& init) : FeatureKind(init), targetDepth(init.targetDepth) {
    area = {init.stairs.toPoint(), init.stairs.toPoint()};
    // Depths fall on the way down, so a greater target lies above.
    if (location.z < targetDepth) image.glyph = '<';
}

void Stairway::save(Writer& out) const {
    Feature::save(out);
    out.int8(targetDepth);
}

void Stairway::build(const Init& init) {
    const Site site = settleOn(*init.level);
    site.lay(area, floorOf(Material::stone));
    site.put(area.topLeft(), makeStairs(targetDepth));
}
