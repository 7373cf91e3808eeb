/*
 * Asks for a name, a sex and a class in turn and then turns the given player into that character.
 * One object holds the windows and the lists behind the menus, and the function at the end puts
 * its questions in order. Each menu entry is a placeholder whose value stands for a sex, a row of
 * the class table or "Quit". The player is changed only after the last question, so quitting
 * leaves it as it was.
 */
#include "creatures/character_creation.h"

#include <optional>

#include "core/flavour_text.h"
#include "creatures/player.h"
#include "objects/temp.h"
#include "screen/dialogs.h"
#include "screen/entry_box.h"
#include "screen/menu.h"
#include "screen/options.h"
#include "screen/pane.h"

namespace {

// Both the value the name box starts with and the word that asks for a random name, so typing it
// by hand has the same effect.
constexpr const char* randomName = "RANDOM";
constexpr int longestName = 20;

constexpr Point nameAnchor{23, 4};
constexpr Point genderAnchor{14, 8};
constexpr Point classAnchor{29, 10};
constexpr Point informationAnchor{60, 13};

// Class entries are numbered from 0, so this can never be taken for a row of the table.
constexpr int quitValue = -1;

Target menuEntry(char key, const String& label, int value) {
    return makePlaceholder({key, Colour::white}, label, value);
}

Target quitEntry() {
    return menuEntry('q', "Quit", quitValue);
}

List<Target> genderEntries() {
    return {menuEntry('m', "Male", static_cast<int>(Sex::male)),
            menuEntry('f', "Female", static_cast<int>(Sex::female)), quitEntry()};
}

List<Target> classEntries() {
    List<Target> entries;
    for (const CharacterClass& row : classTable) {
        const String label = row.reliesOnIncompleteSkills() ? "<_" + String(row.name) + ">" : String(row.name);
        // The count is read before the entry is added, so it is the row's own number and converts
        // back to its ClassId: gunslinger follows three others and gets 3.
        entries.add(menuEntry(row.key, label, entries.numData()));
    }
    // Added last, because an entry ahead of the classes would shift their numbers by one.
    entries.add(quitEntry());
    return entries;
}

String skillLine(Skill skill) {
    const String name = String(skillTable[skill].name).titleCase();
    return skillTable[skill].complete ? name : "<!" + name + " - Skill Incomplete>";
}

bool isConfirmed(const CharacterClass& chosen) {
    return !chosen.reliesOnIncompleteSkills() ||
           askYesNo("Class Relies on Incomplete Skills", "This class may be difficult to play.  Continue? [y/N]",
                    boxStyles[WindowKind::warning], false);
}

// The constructor lays out fixed areas from the top down, and show only replaces their texts. The
// headings fall on rows 0, 6, 11 and 14, with the lines they introduce between them.
class ClassPane : public Pane {
public:
    ClassPane() : Pane(boxStyles[WindowKind::main], "Class Information") {
        heading("Description");
        description = &lines(5);
        heading("Equipment");
        equipment = &lines(4);
        heading("Statistics");
        for (TextArea*& line : attributes) line = &lines(1);
        heading("Skills");
        for (TextArea*& line : skills) line = &lines(1);
        setAnchor(informationAnchor);
    }

    void show(const CharacterClass& row) {
        description->setText(row.description);
        equipment->setText(row.describeEquipment());
        for (std::size_t i = 0; i < std::size(attributes); ++i) {
            attributes[i]->setText(String(attributeNames[row.attributes[i]]).titleCase());
        }
        for (std::size_t i = 0; i < std::size(skills); ++i) skills[i]->setText(skillLine(row.skills[i]));
        draw();
    }

private:
    static constexpr int lastColumn = 36;

    void heading(const String& text) {
        addTextArea({0, nextRow, lastColumn, nextRow}, "<_" + text + ":>");
        ++nextRow;
    }
    TextArea& lines(int count) {
        // Takes the current row and moves nextRow past the block: lines(5) at row 1 covers rows 1
        // to 5 and leaves nextRow at 6.
        const int top = std::exchange(nextRow, nextRow + count);
        return addTextArea({1, top, lastColumn, nextRow - 1});
    }

    int nextRow = 0;
    // These are taken while further areas are still being added, so the pane must keep its areas
    // at fixed addresses.
    TextArea* description;
    TextArea* equipment;
    TextArea* attributes[2];
    TextArea* skills[3];
};

// Every window stays on the screen until the dialogue ends; they then close in the reverse of this order.
class Dialogue {
public:
    String askName() {
        nameBox.setAnchor(nameAnchor);
        nameBox.setValue(randomName);
        const String typed = nameBox.edit();
        // An empty answer counts as asking for a random name.
        return typed.isEmpty() ? randomName : typed;
    }

    std::optional<Sex> askSex() {
        genderMenu.setAnchor(genderAnchor);
        while (!genderMenu.choose()) {
        }
        genderMenu.draw();
        const int value = genderMenu.selected()->getVal(val_entryValue);
        // Tested before the cast, so that the value for "Quit" never becomes a Sex.
        if (value == quitValue) return std::nullopt;
        return static_cast<Sex>(value);
    }

    // Null for "Quit".
    const CharacterClass* askClass() {
        classMenu.setAnchor(classAnchor);
        // Each pass handles one key. Declining the warning about incomplete skills returns to the
        // menu, while "Quit" leaves at once without a question.
        for (;;) {
            showSelectedClass();
            if (classMenu.handleKey() != Command::enter) continue;
            showSelectedClass(); // a letter selects and chooses at once
            const CharacterClass* chosen = selectedClass();
            if (!chosen || isConfirmed(*chosen)) return chosen;
        }
    }

    void showName(const String& name) {
        nameBox.setValue(name);
        nameBox.draw();
    }

private:
    const CharacterClass* selectedClass() {
        const int value = classMenu.selected()->getVal(val_entryValue);
        return value == quitValue ? nullptr : &classTable[static_cast<ClassId>(value)];
    }

    void showSelectedClass() {
        if (const CharacterClass* row = selectedClass()) {
            information.show(*row);
        } else {
            // "Quit" has no row to describe, so the pane goes away while that entry is selected.
            information.close();
        }
        classMenu.draw();
    }

    // The lists must be declared before the menus, because members are initialised in order of
    // declaration and the menus are built from them.
    List<Target> genders = genderEntries();
    List<Target> classes = classEntries();

    EntryBox nameBox{"New Character", "Name? ", longestName, InputMode::textAndDigits, boxStyles[WindowKind::main]};
    Menu<Target> genderMenu{genders, boxStyles[WindowKind::main], "Gender"};
    ClassPane information;
    Menu<Target> classMenu{classes, boxStyles[WindowKind::main], "Class"};
};

} // namespace

bool createCharacter(Player& player) {
    Dialogue dialogue;
    String name = dialogue.askName();
    const std::optional<Sex> sex = dialogue.askSex();
    if (!sex) return false;
    const CharacterClass* chosen = dialogue.askClass();
    if (!chosen) return false;

    player.becomeCharacter(*sex, *chosen);
    // A random name has to wait until the sex is known. The box, still on the screen, then shows
    // the name in place of the word.
    if (name == randomName) {
        name = randomFirstName(*sex == Sex::male, 0);
        dialogue.showName(name);
    }
    player.setName(name);
    player.drawStatus();
    return true;
}
