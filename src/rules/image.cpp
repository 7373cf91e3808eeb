/*
 * Writes an image as four bytes, the glyph, the colour and two zeros, and on loading refuses an
 * unlisted colour or a rest that is not zero.
 */
#include "rules/image.h"

#include "core/writer.h"

namespace {

bool exists(Colour colour) {
    // Number 16 lies between the two runs and names no colour.
    return colour <= Colour::white || (colour >= Colour::fire && colour <= Colour::rainbow);
}

} // namespace

void Image::save(Writer& out) const {
    out.int8(glyph);
    out.uint8(static_cast<std::uint8_t>(colour));
    out.uint16(0);
}

Image Image::load(Reader& in) {
    const Image image{static_cast<char>(in.int8()), static_cast<Colour>(in.uint8())};
    const std::uint16_t rest = in.uint16();
    in.require(exists(image.colour) && rest == 0, "image");
    return image;
}
