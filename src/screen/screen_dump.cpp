/*
 * Turns the picture in memory into plain text or an HTML page, writes it to a new file and reports
 * the result in a box. The contents are complete before dump is called, so the box is not part of
 * them. Both formats read the cells without moving the cursor, and dump puts the cursor back after
 * its notice.
 */
#include "screen/screen_dump.h"

#include <cstdio>
#include <string>

#include "core/file.h"
#include "screen/dialogs.h"
#include "screen/options.h"
#include "screen/palette.h"
#include "screen/screen.h"

namespace {

constexpr const char* dumpDirectory = "shots/";

constexpr const char* htmlHeader = "<html><head><title>Vormaline Screenshot</title></head>"
                                   "<body style=\"background-color:#E6E6E6;\">"
                                   "<font size=\"+2\" color=\"black\">Vormaline</font>"
                                   "<table><tr><td style=\"background-color:'black'\"><tt>";
constexpr const char* htmlFooter = "</font></tt></td></tr></table></body>";

std::string screenAsText() {
    std::string text;
    // The line break comes before each row, so the file starts with an empty line and has none at
    // its end.
    for (int y = 1; y <= screen_height; ++y) (text += '\n') += rowText(y).view();
    return text;
}

std::string fontTag(Colour colour) {
    // Flickering colours have no entry in the palette; paletteIndex turns them into grey.
    const Shade& shade = SCREEN_PALETTE[paletteIndex(colour)];
    // The sample text gives the exact size with its terminator, provided that each part stays
    // within 0 to 255. Grey, with 160 three times, becomes #A0A0A0.
    char tag[sizeof "<font color=\"#RRGGBB\">"];
    std::snprintf(tag, sizeof tag, "<font color=\"#%02X%02X%02X\">", shade.red, shade.green, shade.blue);
    return tag;
}

std::string htmlCharacter(Image cell) {
    // A character drawn in black counts as a blank, as it does in rowText. The other cases replace
    // characters that HTML would read as markup, or blanks that it would merge.
    switch (cell.colour == Colour::black ? ' ' : cell.glyph) {
    case ' ': return "&nbsp;";
    case '<': return "&lt;";
    case '>': return "&gt;";
    case '&': return "&amp;";
    default: return {cell.glyph};
    }
}

std::string screenAsHtml() {
    std::string html = htmlHeader;
    std::optional<Colour> colourBefore;
    for (int y = 1; y <= screen_height; ++y) {
        html += '\n';
        // The last row is written in full, which gives the page the width of the screen.
        const int lastColumn = y == screen_height ? screen_width : rowText(y).length();
        for (int x = 1; x <= lastColumn; ++x) {
            const Image cell = imageShownAt({x, y});
            if (cell.colour != Colour::black && cell.colour != colourBefore) {
                if (colourBefore) html += "</font>";
                html += fontTag(cell.colour);
            }
            html += htmlCharacter(cell);
            colourBefore = cell.colour;
        }
        html += "<br />";
    }
    return html + htmlFooter;
}

String firstFreeName(const char* extension) {
    // Gaps are filled: with 0.txt and 2.txt present, the answer is 1.txt. Each extension is
    // counted on its own, so 0.html may stand beside 0.txt.
    for (int number = 0;; ++number) {
        const String name = String(number) + extension;
        if (!fileExists(name, dumpDirectory)) return name;
    }
}

// The notice remembers where its row begins, and that is where the next window opens.
void dump(const String& title, const char* extension, const std::string& contents) {
    const CursorPlaceKeeper cursor;
    const String name = firstFreeName(extension);
    const BoxStyle style = boxStyles[WindowKind::main];
    if (writeWholeFile(dumpDirectory + name, contents)) {
        showNotice(title + " " + name, "Press any key to continue", style);
    } else {
        showNotice(title, "The dump could not be written.  Press any key to continue", style);
    }
}

} // namespace

void screenDumpText() {
    dump("Text Screen Dump", ".txt", screenAsText());
}

void screenDumpHtml() {
    dump("HTML Screen Dump", ".html", screenAsHtml());
}
