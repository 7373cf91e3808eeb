/*
 * Implements strings as handles on reference-counted character buffers. An empty string has no
 * buffer, so a null value is normal here. Copying a handle usually just adds a reference, and code
 * about to write calls privateCharacters first, which splits off a buffer that others hold too.
 * Constructors from text and concatenation get their buffers from joined. Lengths on screen are
 * counted apart from lengths in characters, because markup takes up no cells.
 */
#include "core/string.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdint>
#include <limits>
#include <utility>

#include "core/assertion.h"
#include "core/rc_object.h"

namespace {

constexpr int mostCopies = 255;

char toUpper(char character) {
    // std::toupper is undefined for negative values other than EOF, and a plain char may be
    // negative, hence the cast. The other character tests need it for the same reason.
    return static_cast<char>(std::toupper(static_cast<unsigned char>(character)));
}

char toLower(char character) {
    return static_cast<char>(std::tolower(static_cast<unsigned char>(character)));
}

bool isSpace(char character) {
    return std::isspace(static_cast<unsigned char>(character)) != 0;
}

bool isPunctuation(char character) {
    return std::ispunct(static_cast<unsigned char>(character)) != 0;
}

bool isDigit(char character) {
    return character >= '0' && character <= '9';
}

// A backslash makes an ordinary character of one that is markup.
bool isEscapedMarkup(const char* at) {
    return at[0] == '\\' && (at[1] == '<' || at[1] == '>' || at[1] == '\\');
}

} // namespace

class String::StringValue final : public RCObject {
public:
    // The inner copy returns where it stopped, the outer one goes on from there, and the
    // terminator lands behind both.
    StringValue(std::string_view left, std::string_view right) : data(new char[left.size() + right.size() + 1]) {
        *std::ranges::copy(right, std::ranges::copy(left, data).out).out = '\0';
    }
    StringValue(const StringValue&) = delete;
    StringValue& operator=(const StringValue&) = delete;
    ~StringValue() override { delete[] data; }

    char* const data;
};

String::CharProxy& String::CharProxy::operator=(char character) {
    ASSERT(index >= 0 && index < text.length());
    // Writing a terminator shortens the string, so that its length still matches its text: '\0' at
    // index 2 of "lamp" leaves "la".
    if (character == '\0') {
        text = String(text.view().substr(0, index));
    } else {
        text.privateCharacters()[index] = character;
    }
    return *this;
}

String::String(const char* text) : String(std::string_view(text ? text : "")) {}

// Text ends at its first '\0'. Without one, find gives npos and substr keeps everything.
String::String(std::string_view text) : String(joined(text.substr(0, text.find('\0')), {})) {}

String::String(long number) {
    // digits10 is one less than the digits of the largest long, so the 2 extra places hold that
    // digit and a minus sign.
    char digits[std::numeric_limits<long>::digits10 + 2];
    const char* end = std::to_chars(std::begin(digits), std::end(digits), number).ptr;
    *this = String(std::string_view(digits, end));
}

String::String(char character, int copies) {
    // The zeroed array supplies the terminator. 300 copies are cut to 255, and a negative number
    // gives an empty string.
    char text[mostCopies + 1] = {};
    std::fill_n(text, std::clamp(copies, 0, mostCopies), character);
    *this = text;
}

String::String(const String& other) : value(other.value) {
    if (!value) return;
    // An unshareable buffer stays with its holder, and the copy gets its own. A new buffer starts
    // at count 0, so the next line is needed in both cases.
    if (!value->isShareable()) value = new StringValue(other.view(), {});
    value->addReference();
}

// The parameter is already a copy, so self-assignment works, and the old buffer is released when
// the parameter dies.
String& String::operator=(String other) noexcept {
    std::swap(value, other.value);
    return *this;
}

String::~String() {
    if (value) value->removeReference();
}

String String::joined(std::string_view left, std::string_view right) {
    String result;
    // Keeps the rule that an empty string has no buffer.
    if (left.empty() && right.empty()) return result;
    result.value = new StringValue(left, right);
    result.value->addReference();
    return result;
}

const char* String::c_str() const {
    return value ? value->data : "";
}

char String::characterAt(int index) const {
    // An index equal to the length is allowed and yields the terminator.
    ASSERT(index >= 0 && index <= length());
    return c_str()[index];
}

char* String::privateCharacters() {
    // Other holders keep the old buffer. For an empty string the result is null, so callers must
    // have nothing to write.
    if (value && value->isShared()) *this = String(view());
    return value ? value->data : nullptr;
}

int String::visibleLength() const {
    constexpr int numberedOpening = 3; // "<12"
    constexpr int letteredOpening = 2; // "<r"
    // Starts from all characters and takes off the markup: "<12lamp>" has 8, less 3 for the
    // opening and 1 for the closing, which leaves 4.
    int cells = length();
    for (const char* at = c_str(); *at; ++at) {
        if (isEscapedMarkup(at)) {
            // The backslash takes no cell, and skipping the character after it keeps that from
            // being counted as markup.
            --cells;
            ++at;
            continue;
        }
        if (*at == '<') cells -= isDigit(at[1]) ? numberedOpening : letteredOpening;
        if (*at == '>') --cells;
    }
    return std::max(cells, 0);
}

int String::toInt() const {
    using Limits = std::numeric_limits<int>;
    std::int64_t number = 0;
    for (char digit : view()) {
        // Clamping at each digit keeps the 64-bit product small however long the text is:
        // 9999999999 ends as 2147483647.
        number = std::clamp<std::int64_t>(number * 10 + (digit - '0'), Limits::min(), Limits::max());
    }
    return static_cast<int>(number);
}

String operator+(const String& left, const String& right) {
    return String::joined(left.view(), right.view());
}

String operator+(const String& left, const char* right) {
    return String::joined(left.view(), right ? right : "");
}

String operator+(const char* left, const String& right) {
    return String::joined(left ? left : "", right.view());
}

String String::upper() const {
    String result = *this;
    // result still shares this string's buffer until privateCharacters splits it off, so the text
    // is read from the original and written to the copy.
    std::ranges::transform(view(), result.privateCharacters(), toUpper);
    return result;
}

String String::lower() const {
    String result = *this;
    std::ranges::transform(view(), result.privateCharacters(), toLower);
    return result;
}

String String::titleCase() const {
    String result = *this;
    char* written = result.privateCharacters();
    bool startsWord = true;
    for (char character : view()) {
        *written++ = startsWord ? toUpper(character) : toLower(character);
        // Only white space starts a new word, so "well-made LAMP" becomes "Well-made Lamp".
        startsWord = isSpace(character);
    }
    return result;
}

String String::sentence() const {
    if (isEmpty()) return {};
    // Text that already ends in punctuation gets no full stop, and "it glows" becomes "It glows."
    String result = isPunctuation(view().back()) ? *this : *this + ".";
    result[0] = toUpper(result[0]);
    return result;
}

String& String::truncate(int cells) {
    const int excess = visibleLength() - std::max(cells, 0);
    if (excess > 0) *this = String(view().substr(0, length() - excess));
    return *this;
}

String& String::abbreviate(int cells) {
    const int visible = visibleLength();
    if (visible == 0 || visible <= cells) return *this;
    if (visible == 1) return *this = "!";
    // The points count towards the width: "candlestick" in 6 cells is cut to 4 and becomes
    // "cand..".
    const String points = visible == 2 ? "." : "..";
    return truncate(cells - points.length()) += points;
}

String ordinal(long number) {
    const String digits(number);
    // A tens digit of 1 takes "th" whatever follows: 11th, 112th, but 21st.
    if (number % 100 / 10 == 1) return digits + "th";
    switch (number % 10) {
    case 1: return digits + "st";
    case 2: return digits + "nd";
    case 3: return digits + "rd";
    default: return digits + "th";
    }
}
