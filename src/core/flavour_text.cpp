/*
 * Holds fixed tables of names and sayings and hands out one random entry per call as a String. The
 * functions keep no state of their own, so nothing here stops the same entry from coming up twice
 * in a row. Only the first names involve a choice between tables; the other functions draw from
 * one table each.
 */
#include "core/flavour_text.h"

#include "core/random.h"

namespace {

// The array takes its length from its entries, so a name can be added without changing a count. A
// comma forgotten between two entries would still compile, but would join them into one name.
constexpr const char* maleNames[] = {
    "Angus",  "Augustus", "Bill",   "Billy", "Clavius",    "Desmond", "Dick",    "Edward",  "Edmund",
    "Eli",    "Emblus",   "Ernest", "Franz", "Frederick",  "George",  "Hector",  "Horace",  "Ike",
    "James",  "Jesse",    "Leo",    "Luke",  "Maximilian", "Marsh",   "Neville", "Quentin", "Robert",
    "Ronald", "Sam",      "Serge",  "Titus", "Tobias",     "Victor",  "Wyatt",   "Xerxes",
};

constexpr const char* femaleNames[] = {
    "Alexa",   "Alice", "Amy",   "Celia",  "Clara", "Charlotte", "Drusilla", "Edna",
    "Eliza",   "Elsie", "Emily", "Fanny",  "Flora", "Grace",     "Ida",      "Isabelle",
    "Isobel",  "Kate",  "Lise",  "Louise", "Lucy",  "Mary",      "Maud",     "Millicent",
    "Mirella", "Nelly", "Olive", "Prue",   "Rose",  "Sophia",    "Susan",    "Victoria",
};

// Some of these names contain an apostrophe, which is part of the text and not a quotation mark.
constexpr const char* navajoMaleNames[] = {
    "Ahiga",    "Ashkii", "Ata'halne", "Bidziil", "Gaagii", "Gad",     "Hastiin", "Hok'ee",
    "Naalnish", "Nastas", "Niichaad",  "Niyol",   "Sani",   "Shilah",  "Shiye",   "Shizhe'e",
    "Sicheii",  "Sik'is", "Sike",      "T'iis",   "Tse",    "Yanisin", "Yas",     "Yiska",
};

constexpr const char* navajoFemaleNames[] = {
    "Altsoba", "Anaba",  "Asdza",  "At'eed", "Dezba", "Dibe",      "Doba",  "Doli",      "Haloke", "Hai",   "Manaba",
    "Mosi",    "Nascha", "Ooljee", "Sahkyo", "Shadi", "Shideezhi", "Shima", "Shimasani", "Sitsi",  "Yazhi",
};

constexpr const char* townNames[] = {
    "Desperation",      "Gravesend",  "Tombstone", "Gehenna",       "Mortshire",  "Crampton", "Saint Clot",
    "Nether Millstone", "Yarborough", "Arkham",    "Sanly Bowitts", "Rio Grande", "Midwich",  "Lud",
};

// Each entry is a complete text with its own closing punctuation.
constexpr const char* epitaphs[] = {
    "R.I.P.",
    "Rest in peace.",
    "Die? Why? Pie?",
    "Here lies Tolbek.  Killed by a newt, while helpless.",
    "Go then.  There are other worlds than these.",
    "Did you hear about my operation?",
    "This, then, was my reward.",
    "Do not disturb.",
    "I should never have switched from Scotch to Martinis.",
    "All this will soon pass away as a dream.",
    "I shall never know how it all comes out.",
    "Farewell, and remember my teachings.",
    "There is another world.",
    "He was lucky, and he knew it.",
    "God will pardon me... it is His profession.",
    "I'm not afraid anymore.",
    "Here lies one whose name was writ in water.",
    "For me, this is the end, but you continue!",
    "Last words are for fools who haven't said enough.",
    "Don't worry, be happy.",
    "Don't keep me, let me go.",
    "No more music, no more commotion, no more Bohemia.",
    "I do not have to forgive my enemies, because I killed them all.",
    "No resentment.",
    "Drink to me.",
    "Here lies one whose name was written in hot water.",
    "Good friend, for Jesus' sake forbear; To dig the dust enclosed here.",
    "Cease weeping, you will soon follow me!",
    "A gentleman farmer goes back to the soil.",
    "This is where the real fun starts.",
};

// Unlike the epitaphs, these start in lower case and have no full stop, so a new entry should do
// the same to match.
constexpr const char* fortunes[] = {
    "a kaleidoscope could change your life",
    "sometimes trees bear more than fruit",
    "in time, your every wish will come true",
};

constexpr const char* graffiti[] = {
    "DEAD END",           "No ammunition",      "No food", "Alive inside", "Bango Skank", "See the Turtle",
    "F-ck the Imperium!", "They are coming...",
};

} // namespace

// Two choices narrow four tables down to one before anything is drawn, so a call makes a single
// draw. The flag is tested as a bit: flags of 0x81 still select the Navajo tables, while 0x01
// selects the other two.
String randomFirstName(bool male, int flags) {
    if (flags & navajoNameFlag) return male ? randomElement(navajoMaleNames) : randomElement(navajoFemaleNames);
    return male ? randomElement(maleNames) : randomElement(femaleNames);
}

String randomTownName() {
    return randomElement(townNames);
}

String randomEpitaph() {
    return randomElement(epitaphs);
}

String randomFortune() {
    return randomElement(fortunes);
}

String randomGraffito() {
    return randomElement(graffiti);
}
