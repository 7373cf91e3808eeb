// String, the game's text: a handle that shares its characters with its copies and knows the colour markup.
#pragma once

#include <concepts>
#include <string_view>

// What is written in decimal when it joins a text. A char is a character instead.
template <typename T>
concept DecimalNumber = std::integral<T> && !std::same_as<T, char> && !std::same_as<T, bool>;

class String {
public:
    // One character of a String. Writing it leaves the String's copies as they were.
    class CharProxy {
    public:
        CharProxy(String& text, int index) : text(text), index(index) {}
        CharProxy(const CharProxy&) = default;
        CharProxy& operator=(char character);
        CharProxy& operator=(const CharProxy& other) { return *this = static_cast<char>(other); }
        operator char() const { return text.characterAt(index); }

    private:
        String& text;
        int index;
    };

    constexpr String() = default;
    String(const char* text); // null gives ""
    explicit String(std::string_view text);
    explicit String(long number);
    explicit String(int number) : String(static_cast<long>(number)) {}
    explicit String(DecimalNumber auto number) : String(static_cast<long>(number)) {}
    explicit String(char character) : String(character, 1) {}
    String(char character, int copies); // at most 255

    String(const String& other);
    String(String&& other) noexcept : value(other.value) { other.value = nullptr; }
    String& operator=(String other) noexcept;
    ~String();

    int length() const { return static_cast<int>(view().size()); }
    int visibleLength() const; // in screen cells, without the colour markup
    bool isEmpty() const { return value == nullptr; }
    const char* c_str() const;
    std::string_view view() const { return c_str(); }
    int toInt() const; // digits only, no sign; stops growing at the largest int

    bool operator==(const String& other) const { return view() == other.view(); }
    bool operator==(const char* other) const { return view() == (other ? other : ""); }

    // The terminating NUL can be read, but not written.
    char operator[](int index) const { return characterAt(index); }
    CharProxy operator[](int index) { return {*this, index}; }

    String& operator+=(const String& text) { return *this = *this + text; }
    String& operator+=(const char* text) { return *this = *this + text; }
    String& operator+=(char character) { return *this = *this + character; }
    String& operator+=(int number) { return *this = *this + number; }
    String& operator+=(DecimalNumber auto number) { return *this = *this + number; }
    String& append(const auto& piece) { return *this += piece; }

    friend String operator+(const String& left, const String& right);
    friend String operator+(const String& left, const char* right);
    friend String operator+(const char* left, const String& right);
    friend String operator+(const String& left, char right) { return left + String(right); }
    friend String operator+(const String& left, int right) { return left + String(right); }
    friend String operator+(const String& left, DecimalNumber auto right) { return left + String(right); }

    [[nodiscard]] String upper() const;
    [[nodiscard]] String lower() const;
    [[nodiscard]] String titleCase() const;
    [[nodiscard]] String sentence() const; // with a capital, and a full stop unless it ends in punctuation

    // Both shorten this String to a width on screen; abbreviate marks the cut with points.
    String& truncate(int cells);
    String& abbreviate(int cells);

private:
    class StringValue;

    static String joined(std::string_view left, std::string_view right);
    char characterAt(int index) const;
    char* privateCharacters();

    StringValue* value = nullptr; // null exactly when the text is empty, which therefore holds no memory
};

// "1st", "12th", "23rd".
String ordinal(long number);
