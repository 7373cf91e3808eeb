// Objects in English: with an article, or as a pronoun when the last message named them.
//
// subjectName and objectName remember what they named, so their order matters, and the operands of + are evaluated
// in no fixed order: give each its own statement, or use clause().
#pragma once

#include "core/noun_phrase.h"
#include "objects/raw_target.h"

String subjectName(const Target& subject, Article article = Article::definite);
String objectName(const Target& object, Article article = Article::definite);

// Whether the last subjectName or objectName decided on a pronoun.
bool pronounUsed();

// The noun phrase alone: never a pronoun, and nothing is remembered.
String nameWithArticle(const Target& thing, Article article);

// The verb, given as "hit" or "hit~", as it agrees with the subject: "hit" or "hits".
String verbFor(const Target& subject, const char* verb);

// "is" or "are".
const char* beVerbFor(const Target& subject);

// "the rat swims" and "the rat bites you", without a full stop.
String clause(const Target& subject, const char* verb);
String clause(const Target& subject, const char* verb, const Target& object, Article objectArticle = Article::definite);

// The words between double quotes.
String quoted(const String& words);

void endSentence();
void clearGrammar();
