/*
 * Picks the words for objects in a message: a pronoun, a name with its article, or a vague word
 * for what is out of sight. subjectName and objectName store what they named in the current slots,
 * and endSentence moves those to the previous slots, against which the next sentence checks for
 * pronouns. objectName also compares its object with the current subject, so clause names the
 * subject first.
 */
#include "objects/grammar.h"

namespace {

struct Pronouns {
    const char* subject;
    const char* object;
    const char* reflexive;
    const char* unseen; // null where the name is given all the same
};

// clang-format off
constexpr Pronouns pronounsByGender[] = {
    {"you",  "you",  "yourself",   nullptr},
    {"he",   "him",  "himself",    "someone"},
    {"she",  "her",  "herself",    "someone"},
    {"it",   "it",   "itself",     "something"},
    {"they", "them", "themselves", nullptr},
};
// clang-format on

Target currentSubject;
Target currentObject;
Target previousSubject;
Target previousObject;
bool lastWasPronoun = false;

// The gender is the row number in pronounsByGender, so the rows have to keep the order of the
// gender constants. A value outside gender_you to gender_plural gives null, and the callers then
// fall back on the name.
const Pronouns* pronounsOf(const Target& thing) {
    const int gender = thing->getVal(val_gender);
    return gender >= gender_you && gender <= gender_plural ? &pronounsByGender[gender] : nullptr;
}

const char* wordForUnseen(const Target& thing) {
    const Pronouns* pronouns = pronounsOf(thing);
    const bool unseen = thing->getVal(attrib_on_level) && !thing->getVal(val_visible);
    return unseen && pronouns ? pronouns->unseen : nullptr;
}

bool haveSameGender(const Target& one, const Target& other) {
    return one && other && one->getVal(val_gender) == other->getVal(val_gender);
}

bool pronounWouldBeAmbiguous() {
    return haveSameGender(previousSubject, previousObject);
}

bool hasSubjectsName(const Target& thing) {
    return currentSubject && currentSubject->getName(NameForm::plain) == thing->getName(NameForm::plain);
}

} // namespace

String subjectName(const Target& subject, Article article) {
    if (const char* word = wordForUnseen(subject)) {
        currentSubject = {}; // one that was named without a message would be taken for the object's own self
        return word;
    }

    // After "the man hits the rat" the next subject can be "he" or "it"; after "the dog bites the
    // rat" both are neuter, and the name is repeated.
    lastWasPronoun = (subject == previousSubject || subject == previousObject) && !pronounWouldBeAmbiguous();
    currentSubject = subject;
    const Pronouns* pronouns = pronounsOf(subject);
    return lastWasPronoun && pronouns ? pronouns->subject : nameWithArticle(subject, article);
}

String objectName(const Target& object, Article article) {
    if (const char* word = wordForUnseen(object)) return word;

    // Stricter than for a subject: the thing must have been the previous object, and the current
    // subject must differ from it in gender, or "the dog bites it" would leave open which of them
    // is meant.
    lastWasPronoun = object == previousObject && !haveSameGender(currentSubject, object) && !pronounWouldBeAmbiguous();
    currentObject = object;
    if (const Pronouns* pronouns = pronounsOf(object)) {
        // Tested first, because a thing shares its own gender, so lastWasPronoun is false here.
        if (object == currentSubject) return pronouns->reflexive;
        if (lastWasPronoun) return pronouns->object;
    }
    return nameWithArticle(object, hasSubjectsName(object) ? Article::another : article);
}

bool pronounUsed() {
    return lastWasPronoun;
}

String nameWithArticle(const Target& thing, Article article) {
    std::optional<Possessor> possessor;
    // Without flag_owned, which Item sets when the player takes ownership, the owner goes
    // unmentioned.
    if (const Target owner = thing->testFlag(flag_owned) ? thing->getTarget(rel_owner) : Target{}) {
        possessor = {owner->getName(NameForm::possessive), owner == currentSubject};
    }
    const String name = thing->getName(article == Article::definite ? NameForm::brief : NameForm::plain);
    return nounPhrase(name, thing->getCount(), thing->getVal(val_massNoun), thing->getVal(val_pair),
                      thing->getVal(val_definiteName) ? Article::definite : article, possessor ? &*possessor : nullptr);
}

String verbFor(const Target& subject, const char* verb) {
    return conjugate(verb, subject->getVal(val_plural));
}

const char* beVerbFor(const Target& subject) {
    return subject->getVal(val_plural) ? "are" : "is";
}

String clause(const Target& subject, const char* verb) {
    return subjectName(subject) + " " + verbFor(subject, verb);
}

String clause(const Target& subject, const char* verb, const Target& object, Article objectArticle) {
    const String beginning = clause(subject, verb);
    return beginning + " " + objectName(object, objectArticle);
}

String quoted(const String& words) {
    return "\"" + words + "\"";
}

void endSentence() {
    // An empty slot leaves the previous one alone, so a message that named nothing does not break
    // the chain of pronouns.
    if (currentSubject) previousSubject = std::exchange(currentSubject, {});
    if (currentObject) previousObject = std::exchange(currentObject, {});
}

void clearGrammar() {
    for (Target* slot : {&currentSubject, &currentObject, &previousSubject, &previousObject}) *slot = {};
}
