/*
 * Turns the text of the plans file into a list of plans and looks them up by name. PlanReader
 * gathers one plan at a time and files a copy when the next name or the end of the text is
 * reached. findPlan hands out pointers into the list, so they must not be used after
 * clearFeatureFile.
 */
#include "generation/plans_file.h"

#include <algorithm>

#include "core/file.h"
#include "generation/plan.h"

namespace {

using Plan = SpecialRoom::Data;

constexpr const char* plansPath = "info/feature.txt";

List<Plan> plans;

// Cuts the text up to the first separator off its front, and the separator with it; without one, all of it.
std::string_view cutAt(char separator, std::string_view& text) {
    // Without a separator, find gives npos and substr takes the whole text; the min then keeps
    // remove_prefix from going past the end. Cutting "MAP:#.#" at the colon gives "MAP" and leaves
    // "#.#".
    const std::string_view front = text.substr(0, text.find(separator));
    text.remove_prefix(std::min(text.size(), front.size() + 1));
    return front;
}

class PlanReader {
public:
    void read(std::string_view text) {
        while (!text.empty()) readLine(cutAt('\n', text));
        if (named) plans.add(plan);
    }

private:
    void readLine(std::string_view line) {
        ++lineNumber;
        if (line.ends_with('\r')) line.remove_suffix(1);
        if (line.starts_with('#') || line.find(':') == std::string_view::npos) return;

        const String key = String(cutAt(':', line)).upper();
        if (key == "NAME") startPlan(String(line));
        // The row is everything after the first colon, spaces and further colons included.
        if (key == "MAP") plan.map.add(String(line));
        if (key == "LEGEND") readLegend(line);
    }

    // The legend carries over, and so do rows that came before the first name.
    void startPlan(const String& name) {
        if (named) {
            plans.add(plan);
            plan.map.clear();
        }
        named = true;
        plan.name = name;
    }

    void readLegend(std::string_view items) {
        // From "x=one+two(three)" come two entries for x: the word "one" with an empty argument,
        // and "two" with "three".
        const char symbol = symbolIn(cutAt('=', items));
        while (!items.empty()) {
            std::string_view item = cutAt('+', items);
            const LegendType* type = findLegendType(String(cutAt('(', item)));
            plan.legend.add({symbol, type, String(cutAt(')', item))});
        }
    }

    char symbolIn(std::string_view text) const {
        // Nothing at all before the equals sign gives a null symbol, while white space alone ends
        // the program.
        if (text.empty()) return '\0';
        const std::size_t place = text.find_first_not_of(" \t\v\f\r");
        if (place == std::string_view::npos) {
            fatal(String(plansPath) + ", line " + lineNumber + ": a legend's symbol cannot be white space");
        }
        return text[place];
    }

    Plan plan;
    bool named = false;
    int lineNumber = 0;
};

} // namespace

int SpecialRoom::Data::width() const {
    int longest = 0;
    for (const String& row : map) longest = std::max(longest, row.length());
    return longest;
}

void loadFeatureFile() {
    const std::optional<Bytes> contents = readWholeFile(plansPath);
    // This must not return, as the contents are read right after it.
    if (!contents) reportFileFailure("read", plansPath);
    PlanReader().read({reinterpret_cast<const char*>(contents->data()), contents->size()});
}

void clearFeatureFile() {
    plans.clear();
}

const SpecialRoom::Data* findPlan(const String& name) {
    const String wanted = name.upper();
    for (const Plan& plan : plans) {
        if (plan.name.upper() == wanted) return &plan;
    }
    return nullptr;
}
