/*
 * Lets the player gain skill for a time by reading. Each book has a row of one table, which sets
 * its words, its skill, the levels of reader it suits, and the gain and how long that lasts. A
 * reading compares the reader's level with the row, lets a research check vary the gain and the
 * time, and schedules the loss of the gain. Readers outside the range get only a message.
 */
#include "items/book.h"

#include <algorithm>

#include "items/kinds.h"
#include "objects/event.h"
#include "objects/grammar.h"
#include "objects/messages.h"
#include "rules/money.h"

namespace {

// How the words of a row follow "book".
enum Known { bySubject, byTitle };

// Books are saved by their row's position, so moving a row would change the books in saved games.
struct BookKind {
    Known known;
    const char* words;
    Skill skill;
    int lowestLevel; // of the readers who gain by it
    int highestLevel;
    int gain;
    int seconds;
};

// clang-format off
constexpr BookKind bookKinds[] = {
    // known    words                       skill                 lowest highest gain seconds
    {bySubject, "tumbling",                 Skill::acrobatics,    0,     1,      2,   1200},
    {bySubject, "animal language",          Skill::animalEmpathy, 0,     1,      2,   1200},
    {bySubject, "breathing techniques",     Skill::athletics,     0,     1,      2,   1200},
    {bySubject, "crime investigation",      Skill::awareness,     0,     1,      2,   1200},
    {bySubject, "making friends",           Skill::diplomacy,     0,     1,      2,   1200},
    {bySubject, "influencing people",       Skill::diplomacy,     2,     3,      2,   1200},
    {bySubject, "feinting",                 Skill::fighting,      0,     1,      2,   1200},
    {bySubject, "first aid training",       Skill::healing,       0,     1,      2,   1200},
    {bySubject, "archery",                  Skill::marksmanship,  0,     1,      2,   1200},
    {byTitle,   "The Clockwork Compendium", Skill::mechanics,     0,     1,      2,   1200},
    {byTitle,   "The Steamtech Compendium", Skill::mechanics,     2,     3,      2,   1200},
    {bySubject, "prison escapes",           Skill::stealth,       0,     1,      2,   1200},
};
// clang-format on

constexpr int bookWeight = 5;

// The price rises with the square of the highest level. Tumbling gives (1 - 0 + 2) * 1 * 1 * 1200
// / 60 = 60 cents, influencing people (3 - 2 + 2) * 3 * 3 * 1200 / 60 = 540.
MoneyUnits priceOf(const BookKind& book) {
    constexpr int secondsPerCent = 60;
    const int levels = book.highestLevel - book.lowestLevel + book.gain;
    return fromCents(levels * book.highestLevel * book.highestLevel * book.seconds / secondsPerCent);
}

// What one reading brings: the gain, and the seconds after which it is taken away again.
struct Lesson {
    const char* verb;
    int gain;
    int seconds;
};

// The check is made against the book's highest level. With a gain of 2, 1200 seconds and a
// research skill of 2, a fumble gives 1 for 900 seconds, a plain failure 2 for 1200, a success 3
// for 1800 and a triumph 4 for 2400.
Lesson takeLesson(const BookKind& book, const Target& reader) {
    const Check outcome = reader->rollCheck(Skill::research, book.highestLevel);
    const int research = reader->getSkill(Skill::research, skillAlone);
    switch (outcome) {
    // Held at 1 or more, so that even a fumble teaches something from a book whose gain is 1.
    case Check::fumble: return {"delve into", std::max(1, book.gain - 1), book.seconds - book.seconds / 4};
    case Check::success: return {"research", book.gain + 1, book.seconds + research * book.seconds / 4};
    case Check::triumph: return {"cram", book.gain + 2, book.seconds + research * book.seconds / 2};
    default: return {"study", book.gain, book.seconds};
    }
}

// Answers what the reader did.
String read(const BookKind& book, const Target& reader) {
    const int level = reader->getSkill(book.skill, skillAlone);
    if (level < book.lowestLevel) return "look at the pictures";
    // Has to come before the next test, which would catch these readers too. For a book of levels
    // 2 to 3, levels 4 to 6 know the text well enough, and from 7 on they reminisce.
    if (level > 2 * book.highestLevel) return "reminisce";
    if (level > book.highestLevel) return "know the text well enough";

    const Lesson lesson = takeLesson(book, reader);
    reader->changeSkill(book.skill, lesson.gain);
    // The expiry takes back exactly what was added, so both lines must use the same gain.
    scheduleSkillExpiry(book.skill, -lesson.gain, lesson.seconds);
    return String(lesson.verb) + " " + skillTable[book.skill].name;
}

} // namespace

Book::Book(const ItemRequest& request, Skill skill) : Item(request) {
    // Draws until the skill fits. Mechanics can yield either compendium; a skill that no row
    // teaches never meets the condition.
    drawUntil([&] { drawKind(); }, [&] { return skill == Skill::none || bookKinds[kind].skill == skill; });
}

Book::Book(ObjectReader& in) : Item(in), kind(loadKind(in, bookKinds)) {}

void Book::save(Writer& out) const {
    Item::save(out);
    out.int8(static_cast<std::int8_t>(kind));
}

String Book::getName(NameForm form) const {
    const BookKind& book = bookKinds[kind];
    String name = "#book~";
    // Gives "book on archery" for a subject, but puts a title in quotation marks after "titled".
    if (isLabel(form)) name += book.known == byTitle ? " titled " + quoted(book.words) : String(" on ") + book.words;
    return name + Item::getName(form);
}

bool Book::canPerform(Message message, const Target& other) const {
    return message == msg_readBy || Item::canPerform(message, other);
}

bool Book::perform(Message message, Target other) {
    switch (message) {
    case msg_readBy: return beReadBy(other);
    // The base class still gets the message after the new kind is drawn.
    case msg_mutate: drawKind(); break;
    default: break;
    }
    return Item::perform(message, other);
}

int Book::getVal(Query query) const {
    switch (query) {
    case val_price: return priceOf(bookKinds[kind]);
    case val_carriedWeight:
    case val_weightInWater: return bookWeight;
    case val_kind: return kind;
    // Adding the row's position keeps books of one kind next to each other when sorted.
    case val_sortKey: return Item::getVal(query) + kind;
    default: return Item::getVal(query);
    }
}

bool Book::stacksWith(const Target& other) const {
    return Item::stacksWith(other) && other.as<Book>()->kind == kind;
}

void Book::drawKind() {
    kind = randomKind(bookKinds);
}

bool Book::beReadBy(const Target& reader) const {
    // The message counts as handled even without a reader, or with one who is not the player;
    // nothing is learnt or told then.
    if (!reader || !reader->istype(tg_player)) return true;
    const String deed = read(bookKinds[kind], reader);
    addMessage(subjectName(reader) + " " + deed + ".");
    return true;
}
