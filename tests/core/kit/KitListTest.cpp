// List operations: shuffles (reproducible from the engine seed), random picks, walks,
// slices, lazy sequences, sums, casts and text.
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <optional>
#include <string>
#include <vector>

#include "core/kit/IListExtensions.h"
#include "core/kit/KitList.h"
#include "engine/assets/Assets.h"
#include "engine/core/Random.h"
#include "tests/support/EngineFixture.h"

using Kit::KitList;

namespace {

// Every value equals its position, so comparing with a fresh list shows whether an order changed,
// and sorting a shuffled list must restore it. A negative n would turn into a huge size.
std::vector<int> iota(int n) {
    std::vector<int> v(static_cast<size_t>(n));
    std::iota(v.begin(), v.end(), 0);
    return v;
}

// Seeds first and then shuffles a new list, so the result depends on nothing but the seed, the
// length and the shuffle.
template <class F>
std::vector<int> shuffled(uint64_t seed, int n, F shuffle) {
    engine::Random::seed(seed);
    auto v = iota(n);
    shuffle(v);
    return v;
}

}  // namespace

TEST(KitListShuffle, BothShufflesArePermutationsReproducibleFromTheEngineSeed) {
    auto kit = [](std::vector<int>& v) { KitList::_Shuffle(v); };
    auto ext = [](std::vector<int>& v) { IListExtensions::Shuffle(v); };
    // Two lambdas have two different types; wrapping both in std::function lets one loop run the
    // same checks on them.
    for (auto shuffle : {std::function<void(std::vector<int>&)>(kit), std::function<void(std::vector<int>&)>(ext)}) {
        // With no element or one there is nothing to swap, and the list must come back as it was.
        for (int n : {0, 1}) EXPECT_EQ(shuffled(1, n, shuffle), iota(n));
        auto a = shuffled(77, 50, shuffle);
        EXPECT_EQ(a, shuffled(77, 50, shuffle));
        // A shuffle may by chance leave the order as it was. The fixed seeds make the outcome the
        // same on every run, so this and the next check do not fail at random.
        EXPECT_NE(a, iota(50));
        EXPECT_NE(a, shuffled(78, 50, shuffle));
        std::sort(a.begin(), a.end());
        EXPECT_EQ(a, iota(50));  // nothing lost, nothing doubled
    }
    // Two calls in a row shuffle differently: each draws a fresh seed.
    engine::Random::seed(3);
    auto x = iota(30), y = iota(30);
    KitList::_Shuffle(x);
    KitList::_Shuffle(y);
    EXPECT_NE(x, y);

    // Elements of vector<bool> are proxies and not real references, so a swap written for plain
    // references would not work. Two true values go in and two must come out.
    std::vector<bool> flags{true, false, false, true, false};
    KitList::_Shuffle(flags);
    EXPECT_EQ(std::count(flags.begin(), flags.end(), true), 2);
}

TEST(KitListRandom, PicksStayInsideTheirCandidates) {
    engine::Random::seed(9);
    EXPECT_FALSE(KitList::_RandomItem(std::vector<int>{}).has_value());
    const std::vector<std::string> names{"a", "b", "c", "d"};
    // Asking for as many items as there are, or more, returns the whole list in its own order.
    EXPECT_EQ(KitList::_RandomItems(names, 4), names);
    EXPECT_EQ(KitList::_RandomItems(names, 9), names);
    // A count of zero or below gives an empty list.
    EXPECT_TRUE(KitList::_RandomItems(names, 0).empty());
    EXPECT_TRUE(KitList::_RandomItems(names, -2).empty());
    // One draw could pass by luck, so the random picks are repeated.
    for (int round = 0; round < 50; ++round) {
        auto pick = KitList::_RandomItems(names, 3);
        ASSERT_EQ(pick.size(), 3u);
        // Sorting brings equal names together. As the four names differ, a neighbouring pair would
        // mean one position was picked twice.
        std::sort(pick.begin(), pick.end());
        EXPECT_EQ(std::adjacent_find(pick.begin(), pick.end()), pick.end());  // distinct positions
        EXPECT_NE(std::find(names.begin(), names.end(), *KitList::_RandomItem(names)), names.end());
        // The exclusions leave one candidate, so the answer is fixed whatever is drawn: dropping 1
        // and 3 by value leaves 2.
        EXPECT_EQ(KitList::_GetRandomItemExcludeValues(std::vector<int>{1, 2, 3, 1}, std::vector<int>{1, 3}), 2);
        // Here the exclusions are positions: without 0 and 2, the element at position 1 remains.
        EXPECT_EQ(KitList::_GetRandomItemExcludeIndex(std::vector<int>{10, 20, 30}, std::vector<int>{0, 2}), 20);
    }
    // When the exclusions remove everything, the result is empty and the search for a candidate
    // must still end.
    EXPECT_FALSE(KitList::_GetRandomItemExcludeValues(std::vector<int>{1, 1}, std::vector<int>{1}).has_value());
    EXPECT_FALSE(KitList::_GetRandomItemExcludeIndex(std::vector<int>{5}, std::vector<int>{0}).has_value());
}

TEST(KitListWalk, EachVisitsAppendedElementsAndStopsOnTheFlag) {
    std::vector<int> list{1, 2, 3};
    std::vector<int> seen;
    // Appending may move the list's storage during the walk, so the walk has to read the list anew
    // at each step. The callback takes its element by value for the same reason.
    KitList::_Each(list, [&](int e) {
        seen.push_back(e);
        if (e == 1) list.push_back(4);  // appended during the walk: visited too
    });
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3, 4}));

    seen.clear();
    // The flag is looked at after the callback returns, so the element that sets it is still seen:
    // 1 and 2, but not 3.
    KitList::_EachAction<int> stopAtTwo = [&](int e, bool& stop) { seen.push_back(e); stop = e == 2; };
    KitList::_Each(list, stopAtTwo);
    EXPECT_EQ(seen, (std::vector<int>{1, 2}));

    std::vector<int> indexes;
    // The callback's parameters select the form of the walk: the element, optionally its index,
    // and optionally the stop flag.
    KitList::_Each(list, [&](int, int i, bool& stop) { indexes.push_back(i); stop = i == 2; });
    EXPECT_EQ(indexes, (std::vector<int>{0, 1, 2}));
    indexes.clear();
    KitList::_Each(list, [&](int, int i) { indexes.push_back(i); });
    EXPECT_EQ(indexes, (std::vector<int>{0, 1, 2, 3}));
}

TEST(KitListSlices, SlicesAndSingleElements) {
    const std::vector<int> three{5, 6, 7};
    // A count beyond the end is cut to the list's length.
    EXPECT_EQ(KitList::_Take(three, 10), three);
    EXPECT_EQ(KitList::_Take(three, 2), (std::vector<int>{5, 6}));
    EXPECT_TRUE(KitList::_Take(three, 0).empty());
    EXPECT_TRUE(KitList::_Take(three, -1).empty());
    // Stops at the first element that fails, while the filter in the next line tests them all and
    // so keeps 7 after dropping 6.
    EXPECT_EQ(KitList::_TakeWhile(three, [](int v) { return v < 7; }), (std::vector<int>{5, 6}));
    EXPECT_EQ(KitList::_Where(three, [](int v) { return v % 2 == 1; }), (std::vector<int>{5, 7}));
    EXPECT_EQ(KitList::_Reverse(three), (std::vector<int>{7, 6, 5}));
    EXPECT_EQ(KitList::_First(three), 5);
    EXPECT_EQ(KitList::_Last(three), 7);
    // An empty list is an error for this call; the OrDefault form reports it as an empty optional.
    EXPECT_THROW(KitList::_First(std::vector<int>{}), std::out_of_range);
    EXPECT_FALSE(KitList::_FirstOrDefault(std::vector<int>{}).has_value());
    // A null list is treated like an empty one. The cast supplies the element type, which a bare
    // nullptr cannot.
    EXPECT_FALSE(KitList::_FirstOrDefault(static_cast<const std::vector<int>*>(nullptr)).has_value());
    EXPECT_EQ(KitList::_LastOrDefault(three), 7);
    EXPECT_EQ(KitList::_Count(three), 3);
    EXPECT_TRUE(KitList::_Contains(three, 6));
    // The next call changes its list in place, so it works on a copy of the constant one.
    std::vector<int> list = three;
    KitList::_AddAsFirst(list, 4);
    EXPECT_EQ(list, (std::vector<int>{4, 5, 6, 7}));
}

TEST(KitListLazy, SequencesReadTheirSourceOnEveryWalk) {
    std::vector<int> src{1, 2, 3, 4};
    // The sequence refers to src and holds no copy, so src must outlive it. A stored iterator
    // could dangle after the push_back below, which may move the elements.
    auto skipped = KitList::_Skip(src, 2);
    src.push_back(5);  // nothing was read yet
    EXPECT_EQ(skipped.toVector(), (std::vector<int>{3, 4, 5}));
    src[2] = 30;
    EXPECT_EQ(skipped.toVector(), (std::vector<int>{30, 4, 5}));

    std::vector<int> indexes;
    // Testing ends at the first element that fails, so the final 1 is kept although it is below 5.
    // The indexes show three predicate calls for the one walk made. The source is a temporary,
    // which the sequence has to keep until then.
    auto sw = KitList::_SkipWhile(std::vector<int>{1, 2, 9, 1}, [&](int v, int i) { indexes.push_back(i); return v < 5; });
    EXPECT_EQ(sw.toVector(), (std::vector<int>{9, 1}));
    EXPECT_EQ(indexes, (std::vector<int>{0, 1, 2}));

    EXPECT_EQ(KitList::_Concat(std::vector<int>{1, 2}, std::vector<int>{3}).toVector(), (std::vector<int>{1, 2, 3}));
    // The first occurrence decides the order, so 3 stays ahead of 1.
    EXPECT_EQ(KitList::_Distinct(std::vector<int>{3, 1, 3, 2, 1}).toVector(), (std::vector<int>{3, 1, 2}));
    std::vector<std::optional<int>> holes{std::nullopt, 1, std::nullopt};
    EXPECT_EQ(KitList::_Distinct(holes).toVector().size(), 2u);  // missing elements count as one value
    EXPECT_EQ(KitList::_Union(std::vector<int>{1, 2}, std::vector<int>{2, 3}).toVector(), (std::vector<int>{1, 2, 3}));
    // Skipping past the end gives an empty sequence, not an error.
    EXPECT_EQ(KitList::_LastOrDefault(KitList::_Skip(std::vector<int>{1, 2}, 5)), std::nullopt);

    // Half to even, and back to floats.
    EXPECT_EQ(KitList::_Cast(std::vector<float>{2.5f, 3.5f, -2.5f, 1.4f, 1e12f}).toVector(),
              (std::vector<int>{2, 4, -2, 1, 2147483647}));
    // The element type chooses the direction: integers become floats, while the floats above
    // became integers.
    EXPECT_EQ(KitList::_Cast(std::vector<int>{1, -2}).toVector(), (std::vector<float>{1.0f, -2.0f}));

    auto chars = KitList::_ToList(std::string("abc"));
    EXPECT_EQ(chars, (std::vector<char>{'a', 'b', 'c'}));
    EXPECT_EQ(KitList::_ToList(KitList::_Skip(std::vector<int>{1, 2, 3}, 1)), (std::vector<int>{2, 3}));
}

TEST(KitListSums, SumsAndText) {
    EXPECT_EQ(KitList::_Sum(std::vector<int>{1, 2, 3}), 6);
    EXPECT_EQ(KitList::_Sum(std::vector<int>{2147483647, 1}), 2147483647);  // saturates, never wraps
    EXPECT_FLOAT_EQ(KitList::_Sum(std::vector<float>{0.5f, 0.25f}), 0.75f);
    struct Item { int n; float w; };
    std::vector<Item> items{{1, 0.5f}, {2, 1.5f}};
    // The selector's return type decides whether the sum is an integer or a float.
    EXPECT_EQ(KitList::_Sum(items, [](const Item& i) { return i.n; }), 3);
    EXPECT_FLOAT_EQ(KitList::_Sum(items, [](const Item& i) { return i.w; }), 2.0f);
    EXPECT_EQ(KitList::_Sum(KitList::_Skip(std::vector<int>{1, 2, 3}, 1)), 5);

    std::vector<std::optional<std::string>> names{"a", std::nullopt, "c"};
    // A missing element becomes empty text but keeps its separators, so the number of fields does
    // not change.
    EXPECT_EQ(KitList::_ToStr(names, ","), "a,,c");
    EXPECT_EQ(KitList::_Implode(names, ", "), "a, , c");
    EXPECT_EQ(KitList::_Join(std::vector<int>{1, 2, 3}, " - "), "1 - 2 - 3");
    // Floats are written in their short form, so 2.0 appears as 2.
    EXPECT_EQ(KitList::_Join(std::vector<float>{0.5f, 2.0f}, ";"), "0.5;2");
    EXPECT_EQ(KitList::_ToStr(std::vector<std::string>{}, ","), "");
}

// Saving needs the engine's writable folder, which the plain tests above do without.
class KitListSaveTest : public qtest::EngineFixture {};

TEST_F(KitListSaveTest, SavesUnderTheWritableFolderOnly) {
    EXPECT_TRUE(KitList::_Save({"one", "two"}, "lists/names.txt"));
    // Each entry ends with a line break, the last one included.
    EXPECT_EQ(engine::Assets::readWritable("lists/names.txt"), "one\ntwo\n");
    // A second save replaces the file's content and does not append to it.
    EXPECT_TRUE(KitList::_Save({"three"}, "lists/names.txt"));
    EXPECT_EQ(engine::Assets::readWritable("lists/names.txt"), "three\n");
    // Both a step to the parent folder and an absolute path are refused with false, and the log
    // names the path.
    EXPECT_FALSE(KitList::_Save({"x"}, "../escape.txt"));
    EXPECT_FALSE(KitList::_Save({"x"}, "/tmp/absolute.txt"));
    EXPECT_TRUE(logged("Refused to save a list outside the data folder: ../escape.txt"));
}
