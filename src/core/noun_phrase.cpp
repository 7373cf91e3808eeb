/*
 * Turns name templates into English phrases. In a template, # marks where an article or owner goes
 * and ~ marks where the plural ending goes. nounPhrase picks a prefix from count, article and
 * owner, settles the ending, then puts the prefix in. conjugate uses the same ending rules for
 * verbs.
 */
#include "core/noun_phrase.h"

#include <cctype>

namespace {

using std::string_view;

constexpr char articleMark = '#';
constexpr char pluralMark = '~';
constexpr std::size_t stemEnd = 2; // the characters before the plural mark that decide on the ending

bool isVowel(char letter) {
    return string_view("aeiouAEIOU").find(letter) != string_view::npos;
}

// Skips spaces and punctuation after the mark to the first character that is spoken. A plus or
// minus sign counts as one, so "#+1 axe~" gets "a" and not "an".
bool startsWithVowel(string_view name) {
    const std::size_t mark = name.find(articleMark);
    if (mark == string_view::npos) return false;
    for (char character : name.substr(mark)) {
        if (std::isalnum(static_cast<unsigned char>(character)) || character == '+' || character == '-') {
            return isVowel(character);
        }
    }
    return false;
}

// Needs a word of at least two characters, which withEnding checks. The order of cases gives
// torch, torches; gas, gases; knife, knives; ruby, rubies; but key, keys, because a vowel comes
// before the y.
String pluralOf(string_view word) {
    const string_view end = word.substr(word.size() - stemEnd);
    const bool hisses =
        end == "ch" || end == "sh" || end == "ss" || end[1] == 'x' || (end[1] == 's' && isVowel(end[0]));
    if (hisses) return String(word) + "es";
    if (end == "ff" || end == "fe") return String(word.substr(0, word.size() - stemEnd)) + "ves";
    if (end[1] == 'y' && !isVowel(end[0])) return String(word.substr(0, word.size() - 1)) + "ies";
    return String(word) + "s";
}

String withEnding(const String& name, bool plural) {
    const std::size_t mark = name.view().rfind(pluralMark);
    if (mark == string_view::npos || mark < stemEnd) return name;
    const string_view head = name.view().substr(0, mark);
    // What follows the mark is kept, so "potion~ of healing" becomes "potions of healing".
    return (plural ? pluralOf(head) : String(head)) + (name.c_str() + mark + 1);
}

String withPrefix(const String& name, const String& prefix) {
    const std::size_t mark = name.view().rfind(articleMark);
    if (mark == string_view::npos) return name;
    return String(name.view().substr(0, mark)) + prefix + (name.c_str() + mark + 1);
}

String indefiniteArticle(const String& name, bool massNoun, bool pair) {
    // A pair takes "a" whatever the name begins with, because the next word is then "pair".
    const String article = massNoun ? "" : startsWithVowel(name.view()) && !pair ? "an " : "a ";
    return pair ? article + "pair of " : article;
}

String singularPrefix(const String& name, bool massNoun, bool pair, Article article, const Possessor* owner) {
    // An owner replaces "this" and "that" altogether, and only here does a speaker become "my".
    if (owner && (article == Article::near || article == Article::far)) {
        return owner->isSpeaker ? "my " : owner->possessive + " ";
    }
    switch (article) {
    case Article::definite: return "the ";
    case Article::indefinite: return indefiniteArticle(name, massNoun, pair);
    case Article::near: return pair ? "these " : "this ";
    case Article::far: return pair ? "those " : "that ";
    case Article::possessive: return owner ? owner->possessive + " " : indefiniteArticle(name, massNoun, pair);
    case Article::another: return pair ? "another pair of " : "another ";
    default: return {};
    }
}

String pluralPrefix(int count, bool massNoun, Article article, const Possessor* owner) {
    const String number = massNoun ? String() : String(count) + " ";
    switch (article) {
    case Article::definite: return "the ";
    case Article::indefinite: return number;
    case Article::near: return owner ? number : "these ";
    case Article::far: return owner ? number : "those ";
    // Three potions with the possessive "Bob's" give "3 of Bob's ".
    case Article::possessive: return owner && !massNoun ? number + "of " + owner->possessive + " " : number;
    case Article::another: return "some other ";
    default: return {};
    }
}

} // namespace

String nounPhrase(const String& name, int count, bool massNoun, bool pair, Article article, const Possessor* owner) {
    // A count of 0 takes the singular form.
    const bool plural = count > 1;
    const String prefix = plural ? pluralPrefix(count, massNoun, article, owner) + (pair ? "pairs of " : "")
                                 : singularPrefix(name, massNoun, pair, article, owner);
    // The ending comes first, so that a mark inside an owner's name is not mistaken for the
    // template's.
    return withPrefix(withEnding(name, plural), prefix);
}

String conjugate(const char* verb, bool plural) {
    String marked = withPrefix(verb, "");
    if (marked.view().find(pluralMark) == string_view::npos && marked.view().size() >= stemEnd) marked += pluralMark;
    // Verbs work the other way round from nouns: the ending goes with a singular subject. "hit"
    // becomes "hits" for one and stays "hit" for several.
    return withEnding(marked, !plural);
}

String listPhrase(const List<String>& parts) {
    String phrase;
    int remaining = parts.numData();
    for (const String& part : parts) {
        phrase += part;
        --remaining;
        // For three parts, 2 remain after the first, giving a comma, and 1 after the second,
        // giving "and": "a, b and c".
        if (remaining > 0) phrase += remaining == 1 ? " and " : ", ";
    }
    return phrase;
}
