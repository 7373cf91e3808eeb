/*
 * Tests the list, its cursor and its sorted variant. The cursor is a position kept in the list
 * itself, apart from the walks of range-for loops, and the two must not disturb each other. Walks
 * must also stand changes to the list, and even its destruction, while they run.
 */
#include "core/list.h"

#include <gmock/gmock.h>

#include <memory>
#include <vector>

#include "core/allocation.h"

namespace {

using Numbers = std::vector<int>;

Numbers contentsOf(const List<int>& list) {
    return {list.begin(), list.end()};
}

struct Keyed {
    int key;
    char label;
    bool operator>(const Keyed& other) const { return key > other.key; }
};

} // namespace

TEST(List, CursorStopsAtBothEnds) {
    List<int> list;
    EXPECT_FALSE(list.next());
    EXPECT_FALSE(list.prev());
    list.append({1, 2});
    EXPECT_FALSE(list.prev());
    EXPECT_EQ(list.get(), 1);
    EXPECT_TRUE(list.next());
    EXPECT_FALSE(list.next());
    EXPECT_EQ(list.get(), 2);

    list.moveTo(-3);
    EXPECT_EQ(list.position(), 0);
    list.moveTo(9);
    EXPECT_EQ(list.position(), 1);
}

// After a failed find, adding does not give the cursor a place. next() still returns false but
// puts it on the last element. The exit checks run in a child process, so the remove() there
// leaves this list alone.
TEST(List, FailedFindLeavesTheCursorOnNothing) {
    List<int> list{1, 2};
    EXPECT_FALSE(list.find(7));
    list.add(3);
    EXPECT_EXIT(list.get(), testing::ExitedWithCode(1), "current");
    EXPECT_EXIT(list.remove(), testing::ExitedWithCode(1), "current");
    EXPECT_FALSE(list.next());
    EXPECT_EQ(list.get(), 3);
}

TEST(List, RemovingMovesTheCursorOnOrBackFromTheEnd) {
    List<int> list{1, 2, 3};
    ASSERT_TRUE(list.find(2));
    // The cursor passes from 2 to 3, and from 3, the last, back to 1. Removing that leaves
    // position -1.
    EXPECT_EQ(list.remove(), 2);
    EXPECT_EQ(list.remove(), 3);
    EXPECT_EQ(list.remove(), 1);
    EXPECT_EQ(list.position(), -1);
    EXPECT_TRUE(list.isEmpty());
}

TEST(List, ErasingLeavesTheCursorAndCopiesAlone) {
    List<int> list{1, 2, 3, 4, 3};
    const List<int> copy = list;
    list.toEnd();
    // Takes just one of the two 3s; eraseIf() then drops 2 and 4, which leaves 1 and 3.
    EXPECT_TRUE(list.erase(3));
    EXPECT_FALSE(list.erase(9));
    EXPECT_EQ(list.eraseIf([](int number) { return number % 2 == 0; }), 2);
    EXPECT_EQ(contentsOf(list), (Numbers{1, 3}));
    EXPECT_EQ(list.position(), 1);
    EXPECT_EQ(copy.numData(), 5);
}

TEST(List, WalkSeesOnlyWhatWasThereAndStillIs) {
    Sorted<int> list;
    list.append({10, 20, 30, 40, 50});
    Numbers seen;
    for (const int& number : list) {
        if (number == 20) {
            list.erase(20);
            list.erase(30);
            list.add(45);
            list.add(60);
        }
        // The element 20 is already erased here, so the walk has to keep it readable. Later 30 is
        // skipped as gone, and 45 and 60 as new, although 45 lies ahead of 50.
        seen.push_back(number);
    }
    EXPECT_EQ(seen, (Numbers{10, 20, 40, 50}));
    EXPECT_EQ(contentsOf(list), (Numbers{10, 40, 45, 50, 60}));
}

TEST(List, WalksSurviveTheListAndFreeWhatTheyHeld) {
    const auto before = allocationCounts().outstanding();
    auto list = std::make_unique<List<int>>(List<int>{1, 2, 3});
    int sum = 0;
    for (const int& outer : *list) {
        for (const int& inner : *list) {
            // The list dies during the first outer round at inner 2. Both walks then finish their
            // current element and stop, so only 11 and 12 are summed.
            if (inner == 2) list.reset();
            sum += 10 * outer + inner;
        }
    }
    EXPECT_EQ(sum, 11 + 12);
    EXPECT_EQ(allocationCounts().outstanding(), before);
}

TEST(List, AppendedToItselfItDoubles) {
    List<int> list{1, 2};
    list.append(list);
    EXPECT_EQ(contentsOf(list), (Numbers{1, 2, 1, 2}));
    // An append moves the source's cursor to its last element, and here the source is the list
    // itself.
    EXPECT_EQ(list.position(), 3);
}

TEST(List, AppendingLeavesTheOtherListsCursorOnItsLastElement) {
    List<int> list{1};
    List<int> other{2, 3, 4};
    other.moveTo(1);
    list.append(other);
    EXPECT_EQ(contentsOf(list), (Numbers{1, 2, 3, 4}));
    EXPECT_EQ(list.position(), 0);
    EXPECT_EQ(other.position(), 2);

    List<int> empty;
    list.append(empty);
    EXPECT_EQ(empty.position(), -1);
    EXPECT_EQ(list.numData(), 4);
}

TEST(Sorted, EqualElementsKeepTheOrderOfTheirArrival) {
    Sorted<Keyed> list;
    list.append({{3, 'a'}, {1, 'b'}, {2, 'c'}, {2, 'd'}});
    std::string labels;
    for (const Keyed& element : list) labels += element.label;
    EXPECT_EQ(labels, "bcda");
    // Adding to a sorted list has left the cursor on the latest arrival, not on the last in order.
    EXPECT_EQ(list.get().label, 'd');
}
