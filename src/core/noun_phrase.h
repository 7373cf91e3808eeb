// English from marked-up names. In a name, "#" stands where the article, the count or the possessive goes, and "~"
// follows the word that takes the plural ending: "#bottle~ of water".
#pragma once

#include "core/list.h"
#include "core/string.h"

enum class Article {
    definite,   // the lamp
    indefinite, // a lamp, 3 lamps
    near,       // this lamp, these lamps
    far,        // that lamp, those lamps
    possessive, // Ike's lamp, 3 of Ike's lamps
    none,       // lamp
    another,    // another lamp, some other lamps
};

// Whose goods a thing is. The subject of the sentence says "my" for "this" and "that".
struct Possessor {
    String possessive;
    bool isSpeaker = false;
};

String nounPhrase(const String& name, int count, bool massNoun, bool pair, Article article,
                  const Possessor* owner = nullptr);

// The verb as it follows a plural subject ("miss") or a singular one ("misses"). It may carry a name's markup.
String conjugate(const char* verb, bool plural);

// "a, b and c".
String listPhrase(const List<String>& parts);
