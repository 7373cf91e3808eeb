#include "world/requirement.h"

#include "core/writer.h"

namespace {

constexpr int kindCount = static_cast<int>(Req::Kind::none) + 1;
constexpr int modeCount = static_cast<int>(Req::Mode::areaAndPoint) + 1;

// A place is cut to its level only when the requirement is carried out, so it may overhang the world a little.
Point loadPlace(Reader& in) {
    const Point place = in.point();
    in.require(limits.inset(-level_width).contains(place), "place in a requirement");
    return place;
}

} // namespace

void Req::save(Writer& out) const {
    out.enumerator(kind);
    out.point(point);
    out.rectangle(area);
    out.enumerator(tile);
    out.enumerator(mode);
    target.save(out);
}

Req Req::load(Reader& in) {
    Req requirement;
    requirement.kind = in.enumerator<Kind>(kindCount);
    requirement.point = loadPlace(in);
    requirement.area = {loadPlace(in), loadPlace(in)};
    requirement.tile = loadMaterialOrNone(in);
    requirement.mode = in.enumerator<Mode>(modeCount);
    requirement.target = Target::load(in);
    return requirement;
}

bool Req::operator==(const Req& other) const {
    return kind == other.kind && area == other.area && point == other.point && mode == other.mode &&
           target == other.target;
}
