/*
 * Builds one sentence about a meal from the food's class and the eater's diet. tasteOf() picks the
 * liked or the disliked table, lookUp() finds the row or makes one from a fallback word, and
 * describeTaste() joins the row to the food's name.
 */
#include "objects/taste.h"

#include <algorithm>
#include <span>

#include "objects/grammar.h"
#include "rules/food_class.h"

namespace {

struct Taste {
    FoodClasses foodClass;
    const char* exclamation;
    const char* word;
    // When set, the word follows a form of "be" instead of "taste", as "tough and inedible" needs.
    bool isRatherThanTastes = false;
};

// clang-format off
constexpr Taste dislikedTastes[] = {
    // food class             exclamation  word
    {FoodClass::vegetable,    "",          "like rabbit food"},
    {FoodClass::carrion,      "Blech!  ",  "rancid!"},
    {FoodClass::meat,         "Ew!  ",     "meaty"},
    {FoodClass::predatorMeat, "Yuck!  ",   "tough and inedible", true},
    {FoodClass::sweet,        "",          "very rich"},
    {FoodClass::fruit,        "",          "fruity"},
    {FoodClass::cloth,        "",          "dry"},
    {FoodClass::bread,        "Gross!  ",  "wholesome!"},
    {FoodClass::grass,        "",          "bland"},
    {FoodClass::wood,         "Foul!  ",   "like sawdust"},
    {FoodClass::alien,        "",          "disgusting"},
};

// Rations have a row only here; to an eater whose diet leaves them out they are "bad."
constexpr Taste likedTastes[] = {
    {FoodClass::vegetable,    "",          "nutritious."},
    {FoodClass::carrion,      "",          "good and dead."},
    {FoodClass::meat,         "",          "like chicken."},
    {FoodClass::predatorMeat, "",          "fresh!"},
    {FoodClass::sweet,        "",          "sweet!"},
    {FoodClass::fruit,        "",          "delicious."},
    {FoodClass::grass,        "",          "starchy."},
    {FoodClass::bread,        "Mmm!  ",    "wholesome."},
    {FoodClass::ration,       "",          "filling.", true},
    {FoodClass::wood,         "",          "grainy."},
    {FoodClass::cloth,        "",          "linty."},
    {FoodClass::alien,        "",          "foreign."},
};
// clang-format on

Taste lookUp(std::span<const Taste> tastes, FoodClasses foodClass, const char* otherwise) {
    // The whole class must equal the row's, so a food that combines several classes matches no
    // single-class row and gets the fallback.
    const auto found = std::ranges::find(tastes, foodClass, &Taste::foodClass);
    return found != tastes.end() ? *found : Taste{foodClass, "", otherwise};
}

Taste tasteOf(FoodClasses foodClass, FoodClasses diet) {
    // One class in common with the diet is enough for the liked table. A food without any class
    // shares nothing and ends up here.
    if (!(diet & foodClass)) return lookUp(dislikedTastes, foodClass, "bad.");
    return lookUp(likedTastes, foodClass, diet & FoodClass::meat ? "great!" : "okay.");
}

} // namespace

String describeTaste(const Target& food, const Target& eater) {
    const Taste taste = tasteOf(food->getVal(val_foodClass), eater->getVal(val_diet));
    const String verb = taste.isRatherThanTastes ? beVerbFor(food) : verbFor(food, "taste");
    // The exclamation brings its own trailing spaces and stays outside sentence(), which receives
    // only the text from the name onwards.
    return taste.exclamation + (nameWithArticle(food, Article::near) + " " + verb + " " + taste.word).sentence();
}
