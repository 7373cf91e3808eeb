// The selection window. It shows a list that its caller owns and that outlives it; the selection is the list's cursor.
// The list may change, and even empty, between two keys.
#pragma once

#include <iterator>

#include "core/list.h"
#include "screen/float_box.h"
#include "screen/keys.h"

class MenuBase : public FloatBox {
public:
    ~MenuBase() override { close(); }

    void draw() override;
    int width() const override;
    int height() const override { return entryCount(); }
    void setTitle(const String& newTitle) override;

    // Reads one key. Command::enter: the selected entry is chosen (never with an empty list). Command::escape:
    // cancelled. Command::moved: draw and ask again. Otherwise the key's own command.
    Command handleKey();

    // Draws and takes keys until an entry is chosen (true), or the menu is cancelled or empty. The menu stays open.
    bool choose();

    // Which of the box's rows the selected entry stands on, from 0. Drawing corrects one that cannot be.
    int selectedRow() const { return row; }
    void setSelectedRow(int newRow) { row = newRow; }
    int visibleRows();
    void scrollIntoView();

    bool centred = false;
    bool letters = true; // shown before the entries, and good for choosing them
    bool wrap = true;    // moving past one end continues at the other

protected:
    explicit MenuBase(BoxStyle style) : FloatBox(style) {}

    void measureEntries();

private:
    virtual int entryCount() const = 0;
    virtual int selection() const = 0; // -1 for none
    virtual void select(int index) = 0;
    virtual String textOf(int index, int width) = 0;
    virtual Image letterOf(int index) = 0;

    void drawRow(int visibleRow, bool highlighted);
    void drawEntry(int index, Rectangle line, bool highlighted);
    Command navigate(Command command);
    Command moveSelection(int index, int newRow);
    bool chooseByLetter(int key);

    // What the last draw left on the screen, so that the next one draws only what changed: a flickering colour
    // takes a random number each time that it is drawn.
    struct Shown {
        int selected = -1;
        int row = 0;
        int first = -1; // the first visible entry
        bool letters = true;
        bool centred = false;

        bool operator==(const Shown&) const = default;
    };
    Shown nowShowing() const;

    int row = 0;
    int widest = 0;
    int countWhenPlaced = 0;
    Shown shown;
};

// T gives `String menuText(int width)`, cut to that width, and `Image menuKey()`.
template <typename T>
class Menu final : public MenuBase {
public:
    Menu(List<T>& list, BoxStyle style, const String& title = "") : MenuBase(style), list(list) {
        measureEntries();
        setTitle(title);
    }

    T& selected() { return list.get(); }

private:
    int entryCount() const override { return list.numData(); }
    int selection() const override { return list.position(); }
    void select(int index) override { list.moveTo(index); }
    String textOf(int index, int width) override { return entry(index).menuText(width); }
    Image letterOf(int index) override { return entry(index).menuKey(); }

    T& entry(int index) { return *std::next(list.begin(), index); }

    List<T>& list;
};

// The text, abbreviated to the width: what most entries' menuText comes down to.
String fitToWidth(String text, int width);

// An entry that runs a function.
struct FunctionItem {
    void (*function)();
    String name;
    char key;

    String menuText(int width) const { return fitToWidth(name, width); }
    Image menuKey() const { return {key, Colour::white}; }

    bool operator==(const FunctionItem& other) const { return function == other.function; }
    bool operator<(const FunctionItem& other) const;
};

// An entry that is only a line of text.
struct MenuString {
    String text;

    String menuText(int width) const { return fitToWidth(text, width); }
    Image menuKey() const { return {}; }
};
