/*
 * Lays out coloured text one row at a time. RowWriter reads a word up to the next blank or span
 * mark, writes it if it fits, then consumes the mark and adjusts its stack of colours. When the
 * row is full or a word does not fit, the unread text comes back with codes for the open spans,
 * ready for the next call. A collected word lacks its escapes, while offsets into the unread text
 * count them.
 */
#include "screen/markup.h"

#include <cctype>
#include <optional>
#include <string>
#include <string_view>

#include "screen/screen.h"

namespace {

constexpr char spanOpener = '<';
constexpr char spanCloser = '>';
constexpr char escape = '\\';

struct LetterCode {
    char code;
    Colour colour;
};

// clang-format off
constexpr LetterCode letterCodes[] = {
    {'b', Colour::blue},
    {'g', Colour::green},      {'+', Colour::green},
    {'o', Colour::orange},
    {'r', Colour::red},        {'!', Colour::red},
    {'i', Colour::indigo},
    {'y', Colour::brown},
    {'_', Colour::darkGrey},
    {'B', Colour::lightBlue},
    {'G', Colour::lightGreen},
    {'~', Colour::silver},
    {'R', Colour::pink},       {'-', Colour::pink},
    {'v', Colour::violet},
    {'Y', Colour::yellow},     {'?', Colour::yellow},
    {'^', Colour::white},
};
// clang-format on

bool isDigit(char character) {
    return character >= '0' && character <= '9';
}

bool isWhiteSpace(char character) {
    return std::isspace(static_cast<unsigned char>(character));
}

struct Opening {
    Colour colour;
    std::size_t length;
};

// The span that opens at the start of the text. A "<" without a code opens none.
std::optional<Opening> openingOf(std::string_view text) {
    if (text.size() < 2 || text[0] != spanOpener) return {};
    for (const auto [code, colour] : letterCodes) {
        if (text[1] == code) return Opening{colour, 2};
    }
    if (text.size() < 3 || !isDigit(text[1]) || !isDigit(text[2])) return {};
    // With <04 this gives 10 * 0 + 4, so colour 4, and the code takes 3 characters.
    return Opening{static_cast<Colour>(10 * (text[1] - '0') + (text[2] - '0')), 3};
}

// Writes one row's worth of a text that ends in a blank.
class RowWriter {
public:
    RowWriter(std::string_view text, Colour forced) : unread(text), forced(forced) {}

    String write() {
        while (!unread.empty() && !full) {
            const std::size_t wordEnd = readWord(std::string::npos);
            if (!wordFits()) return breakRow(wordEnd);
            writeWord(wordEnd);
            takeSeparator();
        }
        return rest();
    }

private:
    // Collects at most `limit` characters of the next word, and answers how much of the text they take.
    std::size_t readWord(std::size_t limit) {
        word.clear();
        std::size_t at = 0;
        while (word.size() < limit && unread[at] != spanCloser && !openingOf(unread.substr(at))) {
            // A backslash hides the next character from the loop's tests for span marks, but not
            // from the blank test: an escaped blank still ends the word. The blank that
            // writeMarkup adds stops the scan, even after a trailing backslash.
            if (unread[at] == escape) ++at;
            if (isWhiteSpace(unread[at])) break;
            word += unread[at++];
        }
        return at;
    }

    int wordLength() const { return static_cast<int>(word.size()); }
    bool wordFits() const { return cursorX() + wordLength() <= clip.right(); }

    void writeWord(std::size_t wordEnd) {
        // The current colour follows the markup even under a forced one, because the returned rest
        // has to reopen the right spans.
        writeText(word.c_str(), forced == markupColours ? current : forced);
        unread.remove_prefix(wordEnd);
        full = cursorX() == clip.right();
    }

    void takeSeparator() {
        if (const std::optional<Opening> opening = openingOf(unread)) {
            outerColours += static_cast<char>(current);
            current = opening->colour;
            unread.remove_prefix(opening->length);
            return;
        }
        const bool closesSpan = unread.front() == spanCloser;
        // The separator goes even when the row is full, so that its blank does not start the next
        // row. The added final blank is never drawn.
        unread.remove_prefix(1);
        if (closesSpan) {
            closeSpan();
        } else if (!full && !unread.empty()) {
            putChar(' ', Colour::grey);
        }
    }

    void closeSpan() {
        if (outerColours.empty()) return;
        current = static_cast<Colour>(outerColours.back());
        outerColours.pop_back();
    }

    // A word that no row could hold would otherwise be handed on for ever.
    String breakRow(std::size_t wordEnd) {
        const int room = clip.right() - cursorX();
        // In a row of 10 with the cursor at 4, a word of 8 goes whole to the next row, while one
        // of 12 leaves its first 6 characters here. With no room left, the breaking waits for the
        // next row.
        if (clip.left() + wordLength() > clip.right() && room > 0) {
            writeWord(readWord(room));
        } else if (unread[wordEnd] == spanCloser && outerColours.empty()) {
            // This closer closes nothing, so it is dropped: the colour code put before the rest
            // would give it a span to close.
            return reopenedSpans() + String(unread.substr(0, wordEnd)) + String(unread.substr(wordEnd + 1));
        }
        return rest();
    }

    String rest() const { return unread.empty() ? String() : reopenedSpans() + String(unread); }

    String reopenedSpans() const {
        String codes;
        // The outermost span comes first, so that the next row rebuilds the same nesting.
        for (const char colour : outerColours) codes += colourCode(static_cast<Colour>(colour));
        return codes + colourCode(current);
    }

    const Rectangle clip = getTextClip();
    std::string_view unread;
    const Colour forced;
    Colour current = forced == markupColours ? Colour::grey : forced;
    std::string outerColours; // a stack; a string keeps a shallow one off the heap
    std::string word;
    bool full = false;
};

} // namespace

String writeMarkup(const String& text, Colour colour) {
    const String closed = text + ' ';
    return RowWriter(closed.view(), colour).write();
}

String escapeMarkup(const String& text) {
    std::string escaped;
    for (const char character : text.view()) {
        // The backslash needs an escape too, or it would vanish and shield the character after it.
        // For example, a<b becomes a\<b.
        if (character == spanOpener || character == spanCloser || character == escape) escaped += escape;
        escaped += character;
    }
    return String(std::string_view(escaped));
}

String colourCode(Colour colour) {
    const int number = static_cast<int>(colour);
    // Both digits are written even below 10, because openingOf accepts a number only with two.
    return String(spanOpener) + number / 10 + number % 10;
}

String capitaliseMarkup(const String& text) {
    String result = text;
    for (int at = 0; at < text.length() && text[at] != escape;) {
        const auto character = static_cast<unsigned char>(text[at]);
        if (std::isalnum(character)) {
            result[at] = static_cast<char>(std::toupper(character));
            break;
        }
        const std::optional<Opening> opening = openingOf(text.view().substr(at));
        // A colour code is skipped whole, so <rred becomes <rRed and the letter of the code keeps
        // its case.
        at += opening ? static_cast<int>(opening->length) : 1;
    }
    return result;
}
