#include <map>
#include <set>

#include "items/book.h"
#include "items/categories.h"
#include "items/food.h"
#include "items/item_test.h"
#include "items/loot.h"
#include "items/melee.h"
#include "items/ranged.h"

using testing::ElementsAre;

namespace {

// One row per class. The number of kinds is compared exactly, so adding or removing a kind means
// changing its row too.
struct ItemClass {
    const char* name;
    Target (*maker)();
    std::size_t kinds;
};

// Makers that take parameters are wrapped in lambdas, because a function pointer does not carry
// default arguments. The lambdas capture nothing, which is what lets them convert to a plain
// pointer.
const ItemClass itemClasses[] = {
    {"Ammo", [] { return makeAmmo(); }, 12},
    {"Bag", makeBag, 1},
    {"Book", makeBook, 12},
    {"Bottle", makeBottle, 2},
    {"Clothing", makeClothing, 74},
    {"Cloud", [] { return makeCloud(Material::poison); }, 1},
    {"Fluid", [] { return makeFluid(); }, 17},
    {"Food", makeFood, 15},
    {"MachinePart", makeMachinePart, 18},
    {"Melee", [] { return makeMelee(); }, 33},
    {"Money", [] { return makeMoney(Material::none); }, 5},
    {"Quiver", makeQuiver, 2},
    {"Ranged", makeRanged, 24},
    {"Remains", [] { return makeRemains(crInvalid); }, 87},
    {"Scope", makeScope, 5},
};

// Everything that can be asked of a thing that lies nowhere.
std::string fingerprint(const Target& thing) {
    // The glyph is appended as a character and the colour as a number, so a change in either shows
    // up in the text.
    std::string text = labelOf(thing) + thing->getImage().glyph + std::to_string(int(thing->getImage().colour));
    // Walks the queries by number from 0 up to val_gender. A query numbered higher would not be
    // compared, so the bound has to move if one is added behind it.
    for (int query = 0; query <= val_gender; ++query) text += ' ' + std::to_string(thing->getVal(Query(query)));
    return text;
}

// Makes 100 things and keeps their different labels. The set sorts them, so callers list the
// expected names in alphabetical order. With two equally likely names, the chance of missing one
// is 2 in 2 to the power of 100.
std::set<std::string> namesOf(auto maker) {
    std::set<std::string> names;
    for (int made = 0; made < 100; ++made) names.insert(labelOf(maker()));
    return names;
}

class EveryKind : public GameTest, public testing::WithParamInterface<ItemClass> {
protected:
    // Draws 1500 things and keeps the first of each kind. For the largest class, with 87 kinds,
    // that is about 17 draws per kind if they are equally likely; a kind much rarer than the rest
    // could be missed and would make the count wrong.
    static std::vector<Target> oneOfEach() {
        std::map<std::pair<std::string, int>, Target> kinds;
        for (int made = 0; made < 1500; ++made) {
            const Target thing = GetParam().maker();
            // The label alone is not enough as a key, since two kinds may look alike until
            // identified; val_kind tells them apart. A key already present keeps its first thing.
            kinds.try_emplace({labelOf(thing), thing->getVal(val_kind)}, thing);
        }
        std::vector<Target> things;
        for (const auto& [name, thing] : kinds) things.push_back(thing);
        return things;
    }
};

using Kinds = ItemTest;

} // namespace

TEST_P(EveryKind, HasWellFormedNamesInTheSingularAndThePlural) {
    const std::vector<Target> things = oneOfEach();
    EXPECT_EQ(things.size(), GetParam().kinds);
    for (const Target& thing : things) {
        // The stack is built on a clone, so the thing itself stays single for the comparison.
        const Target three = make<Quantity>(thing->clone(), 3);
        for (const Target& some : {thing, three}) {
            for (const String& name : {some->getLabel(), nameWithArticle(some, Article::definite),
                                       nameWithArticle(some, Article::indefinite)}) {
                // The whole text must be words parted by single blanks: no blank at either end, no
                // double blank, and no grammar mark # or ~ left over.
                EXPECT_THAT(name.c_str(), testing::MatchesRegex("[^ #~]+( [^ #~]+)*"));
            }
        }
        // Mass nouns such as "ash" take neither an article nor a plural, so the two checks below
        // would be wrong for them.
        if (!thing->getVal(val_massNoun)) {
            EXPECT_THAT(labelOf(thing), testing::ContainsRegex("^an? "));
            // Any word may carry the plural s, not just the last, so "3 pairs of ..." passes
            // whatever follows.
            EXPECT_THAT(labelOf(three), testing::ContainsRegex("^3 .*s( |$)"));
        }
    }
}

TEST_P(EveryKind, ComesBackEqualFromTheSwapFiles) {
    std::vector<std::string> before;
    Writer references;
    for (const Target& thing : oneOfEach()) {
        before.push_back(fingerprint(thing));
        thing.save(references);
    }
    // The vector of things was a temporary of the loop above and is gone by now. What is left is
    // text and saved references, so the things below really have to be loaded.
    freeAllObjects();

    Reader in("the references", references.bytes());
    // References carry no labels of their own and must be read in the order in which they were
    // written.
    for (const std::string& expected : before) EXPECT_EQ(fingerprint(Target::load(in)), expected);
}

TEST_P(EveryKind, StacksWithItsOwnKindAlone) {
    const std::vector<Target> things = oneOfEach();
    for (const Target& thing : things) {
        // Comparing with a clone keeps a thing from being matched with itself. As the list holds
        // one thing of each kind, the twin may stack with one entry at most, and a cloud's twin
        // with none. For 87 kinds this makes 87 * 87 = 7569 comparisons.
        const Target twin = thing->clone();
        for (const Target& other : things) {
            EXPECT_EQ(other->stacksWith(twin), other == thing && !thing->istype(tg_cloud)) << labelOf(thing);
        }
    }
}

// The class name becomes part of the test's name, where GoogleTest allows no blanks; hence
// "MachinePart" in one word.
INSTANTIATE_TEST_SUITE_P(Items, EveryKind, testing::ValuesIn(itemClasses),
                         [](const auto& info) { return std::string(info.param.name); });

// The check sits inside named(), so a name that no reroll yields fails there. Renaming a kind
// means changing it here too.
TEST_F(Kinds, EveryNameInTheKitsIsReachedByRerolling) {
    for (const char* name : {"an imperial luger", "an imperial mauser", "a sawn-off shotgun", "a gilean sixgun",
                             "a harpoon gun", "a long pistol", "a long bow"}) {
        named(makeRanged(), name);
    }
    for (const char* name :
         {"a heavy knife", "a cavalry sabre", "a heavy wrench", "a machete", "an ironwood staff", "a cutlass",
          "a longsword", "a carpentry hammer", "a stiletto", "a pitchfork", "a tomahawk", "an axe"}) {
        named(makeMelee(), name);
    }
    for (const char* name : {"a pair of goggles",
                             "an aviator jacket",
                             "a pair of service breeches",
                             "a pair of kneeboots",
                             "a bearskin cap",
                             "an imperial uniform",
                             "a pair of boots",
                             "a heavy reefer jacket",
                             "a pair of jeans",
                             "a pair of leather gloves",
                             "a pair of understudded boots",
                             "a royal pendant",
                             "a drawstring shirt",
                             "a pair of faded jeans",
                             "a pair of spurred boots",
                             "a string of rosary beads",
                             "a heavy robe",
                             "a pair of black trousers",
                             "a pair of leather sandals",
                             "a headscarf",
                             "a waistcoat",
                             "a stovepipe hat",
                             "a frock coat",
                             "a pair of striped trousers",
                             "a shabby suit",
                             "a pair of overalls"}) {
        named(makeClothing(), name);
    }
    for (const char* name : {"a bandolier", "a quiver"}) named(makeQuiver(), name);
    for (const char* name : {"a dollar", "a cent"}) named(makeMoney(Material::gold), name);
    named(makeAmmo(), "a silver bullet");
    named(makeFood(), "a food ration");
}

TEST_F(Kinds, ARequestNarrowsTheDraw) {
    // ElementsAre wants the exact set, so a request that lets in one name too many fails just like
    // one that misses a name.
    EXPECT_THAT(namesOf([] { return makeAmmo(AmmoClass::needle); }), ElementsAre("a barb slug", "a needle slug"));
    EXPECT_THAT(namesOf([] { return make<Food>(ItemRequest{}, FoodGroup::bread); }),
                ElementsAre("a loaf of baker's bread", "a loaf of corn pone"));
    EXPECT_THAT(
        namesOf([] { return make<Book>(ItemRequest{}, Skill::mechanics); }),
        ElementsAre("a book titled \"The Clockwork Compendium\"", "a book titled \"The Steamtech Compendium\""));
    EXPECT_THAT(namesOf([] { return make<Melee>(ItemRequest{}, WeaponClass::sword, Source::collection); }),
                ElementsAre("a cutlass", "a silver sabre", "an antique sword"));
    // New guns come unloaded, and the label shows rounds over capacity, so the two rifles also
    // tell their capacities of 6 and 8.
    EXPECT_THAT(namesOf([] { return make<Ranged>(ItemRequest{}, AmmoClass::needle, Source::any); }),
                ElementsAre("a needle carbine [0/6]", "a needle rifle [0/8]"));
}

TEST_F(Kinds, AnswerFromTheirRows) {
    // A stack answers with the sum over its pieces: three light harpoons weigh 6, so 2 each, and
    // seven paper dollars are worth 70,000, so 10,000 each.
    const struct {
        Target thing;
        Query query;
        int answer;
    } cases[] = {
        {rounds("a shotgun shell", 1), val_shots, 6},
        {rounds("a light harpoon", 3), val_carriedWeight, 6},
        {rounds("a silver bullet", 1), val_price, 4400},
        {make<Book>(ItemRequest{}, Skill::stealth), val_price, 6000},
        {named(makeClothing(), "a cuirass"), val_carriedWeight, 150},
        {named(makeClothing(), "a pleated skirt"), val_sex, 2},
        {named(makeClothing(), "a pair of steel gauntlets"), val_wearPlaces, 384},
        {named(makeFood(), "a food ration"), val_foodClass, 121},
        {make<Quantity>(makeMoney(Material::paper), 7), val_money, 70'000},
        {makeMoney(Material::silver), val_carriedWeight, 0},
        {makeMoney(Material::gold), val_carriedWeight, 1},
        {makeMoney(Material::gold), val_coinWorth, 100},
        {makeFluid(Material::oil), val_carriedWeight, 9},
        {makeBag(), val_weightInWater, 7},
        {named(makeRanged(), "a short bow"), val_noise, 0},
        {named(makeRanged(), "a service revolver"), val_offHand, 0},
        {named(makeRanged(), "a service revolver"), val_drawn, 1},
        {named(makeMelee(), "a hatchet"), val_offHand, 1},
        {named(makeMelee(), "an axe"), val_twoHanded, 1},
    };
    // The label is added because two bare numbers would not tell which row has failed.
    for (const auto& [thing, query, answer] : cases) EXPECT_EQ(thing->getVal(query), answer) << labelOf(thing);
}

TEST_F(Kinds, DollarsOfBothColoursMakeOneStack) {
    const Target green = named(makeMoney(Material::gold), "a dollar");
    const Target paper = makeMoney(Material::paper);
    // The two dollars look different, yet must join: colour has no say in stacking.
    EXPECT_EQ(green->getImage(), (Image{'$', Colour::green}));
    EXPECT_EQ(paper->getImage(), (Image{'$', Colour::silver}));

    for (const Target& money :
         {green, make<Quantity>(paper, 4), makeMoney(Material::silver), makeMoney(Material::iron)}) {
        give(user, money);
    }
    // The green dollar and the stack of four make 1 + 4 = 5 under a single label.
    EXPECT_THAT(labelsIn(user), ElementsAre("5 dollars", "an iron shard", "a cent"));
    // The four paper dollars bring 40,000 at 10,000 each; the green dollar, the cent and the shard
    // make up the other 10,200.
    EXPECT_EQ(user->getVal(val_money), 50'200);
}

TEST_F(Kinds, GarmentsProtectTeachAndSortFromHeadToFoot) {
    // The values are copied out in the same statement, because the handle to the cuirass lasts
    // only until its end.
    const CombatValues cuirass = *named(makeClothing(), "a cuirass")->getCombatValues(CombatKind::rangedDefence);
    EXPECT_THAT(cuirass.damage.rows, ElementsAre(5, 3, 5, 4, 4, 2, 0));

    // The boots are handed over first but must be listed last, so the order cannot come from the
    // order of arrival.
    const Target boots = give(user, named(makeClothing(), "a pair of boots"));
    const Target glasses = give(user, named(makeClothing(), "a pair of eyeglasses"));
    const Target watch = give(user, named(makeClothing(), "a wristwatch"));
    EXPECT_THAT(labelsIn(user), ElementsAre("a pair of eyeglasses", "a wristwatch", "a pair of boots"));
    EXPECT_EQ(glasses->getSkill(Skill::awareness, skillAlone), 2);
    EXPECT_EQ(glasses->getSkill(Skill::faith, skillAlone), 0);
    EXPECT_TRUE(watch->canAct(msg_tellsTime));
    EXPECT_FALSE(boots->canAct(msg_tellsTime));
}

TEST_F(Kinds, AHeapIsNamedByItsCategories) {
    const Target loaf = named(makeFood(), "a loaf of corn pone");
    EXPECT_EQ(describeItemCategories({}), "");
    // The blade and the gun are of different types but share one category word, while the single
    // loaf keeps its full name.
    EXPECT_EQ(describeItemCategories({loaf, makeMelee(), makeRanged()}), "weapons and a loaf of corn pone");
    // The result does not follow the order of the list: the arrows come last in it and are named
    // first. The two quivers have no word of their own and end up as "misc. items".
    EXPECT_EQ(describeItemCategories({makeQuiver(), makeQuiver(), loaf, rounds("an arrow", 3)}),
              "3 arrows, a loaf of corn pone and misc. items");
}

TEST_F(Kinds, LootIsOfTenSortsAndRewardsOfTwo) {
    std::set<TypeTag> loot;
    std::map<TypeTag, int> rewards;
    for (int made = 0; made < 300; ++made) {
        const Target thing = randomLoot(Source::sewers);
        loot.insert(thing->gettype());
        // istype looks through a stack to the ammunition in it, whereas gettype reports the stack
        // itself. With at least 2 rounds, ammunition enters the set as tg_quantity, which is why
        // tg_ammo is absent below.
        if (thing->istype(tg_ammo)) {
            EXPECT_TRUE(thing->getCount() >= 2 && thing->getCount() <= 24);
        }
        ++rewards[questReward()->gettype()];
    }
    // A set of tags is sorted by their numeric value, so this list has to follow the order of the
    // TypeTag enumeration.
    EXPECT_THAT(loot, ElementsAre(tg_melee, tg_ranged, tg_clothing, tg_food, tg_book, tg_scope, tg_bottle, tg_bag,
                                  tg_fluid, tg_quantity));
    // A third of 300 draws is 100, with a standard deviation of about 8, so the margin of 25 is
    // roughly three deviations wide.
    EXPECT_NEAR(rewards[tg_melee], 100, 25);
    // Blades and machine parts together account for all 300 rewards, which leaves no room for a
    // third sort.
    EXPECT_EQ(rewards[tg_melee] + rewards[tg_machinepart], 300);
}
