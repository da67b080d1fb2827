/*
 * Pins down the edge cases of the helpers for lists, dictionaries, grids and number series: how
 * indices wrap, what empty input gives, and which order results come in. Chance is tested with
 * seeded generators, so the counts are the same on each run.
 */
#include <map>

#include "core/collections/array_extension.h"
#include "core/collections/dictionary_extension.h"
#include "core/collections/list_util.h"
#include "support/engine_test.h"

namespace Tarvo {
namespace {

using namespace ArrayExtension;
using testing::ElementsAre;
using testing::UnorderedElementsAreArray;
using ListFunctions = EngineTest;

TEST_F(ListFunctions, IndicesWrapOrAreRefused) {
    std::vector<int> list{1, 2, 3, 2};
    // With four items, -1 means index 3 and 4 wraps round to 0, but -5 lies more than one length
    // below and throws. An empty list has nothing to wrap to.
    EXPECT_EQ(Get(list, -1), 2);
    EXPECT_EQ(Get(list, 4), 1);
    EXPECT_EQ(Get(list, -4), 1);
    EXPECT_THROW(Get(list, -5), std::out_of_range);
    EXPECT_THROW(Get(std::vector<int>(), 0), std::out_of_range);
    // Index 4 wraps to 0, so the item is swapped with itself and the list stays as it was.
    Swap(list, 0, 4);
    EXPECT_EQ(Join(list, ","), "1,2,3,2");
    // The length 9 is cut to the two items that are left. The list itself keeps all four, as the
    // next search shows by finding an item at index 3.
    EXPECT_THAT(Splice(list, 2, 9), ElementsAre(3, 2));
    EXPECT_EQ(IndexOf(list, 2, 2), 3);
    // The last argument limits the search to two items from index 0, and the 3 stands at index 2.
    EXPECT_EQ(IndexOf(list, 3, 0, 2), -1);
    EXPECT_EQ(LastIndexOf(list, 2), -1);
    EXPECT_EQ(LastIndexOf(list, 2, 2), 1);
    // Neither order nor repeats count: the second 2 does not matter, but a 4 that the list lacks
    // does.
    EXPECT_TRUE(SimilarTo(list, std::array{3, 1, 2}));
    EXPECT_FALSE(SimilarTo(list, std::array{3, 1, 2, 4}));
}

TEST_F(ListFunctions, ForEachSeesWhatItsActionAdds) {
    std::vector<int> list{3};
    ForEach(list, [&](int item) {
        // push_back may move the storage, so ForEach cannot hold iterators across the action and
        // must look at the size again after each call. The item is taken by value for the same
        // reason.
        if (item > 1) list.push_back(item - 1);
    });
    EXPECT_THAT(list, ElementsAre(3, 2, 1));
}

TEST_F(ListFunctions, ConvertByTextForm) {
    const std::vector<std::string> texts{"", "1.5"};
    EXPECT_THAT(ToFloatArray(texts), ElementsAre(0, 1.5F));
    EXPECT_THROW(ToIntArray(texts), FormatError);

    const std::map<int, std::string> map{{1, ""}, {2, "b"}};
    // An empty text counts as missing, although the key is there.
    EXPECT_FALSE(DictionaryExtension::Has(map, 1));
    EXPECT_TRUE(DictionaryExtension::Has(map, 2));
    EXPECT_EQ(DictionaryExtension::Get(map, 3, "c"), "c");
}

TEST_F(ListFunctions, ShuffleAndSampleReachEveryOrder) {
    Random generator(7);
    const std::vector<int> items{1, 2, 3};
    std::map<std::vector<int>, int> shuffles;
    std::map<std::vector<int>, int> samples;
    for (int i = 0; i < 6000; ++i) {
        std::vector<int> list = items;
        ++shuffles[Shuffle(list, generator)];
        ++samples[Sample(items, generator, 2)];
    }
    for (const auto& counts : {shuffles, samples}) {
        // Three items have 6 orders, and there are also 3 times 2 ordered pairs, so 6000 rounds
        // give about 1000 of each.
        EXPECT_EQ(counts.size(), 6U);
        for (const auto& [order, count] : counts) EXPECT_NEAR(count, 1000, 100);
    }
    EXPECT_THAT(Sample(items, 9), UnorderedElementsAreArray(items));

    // A given generator's whole-number draws are the keys, one for each item in turn.
    Random twin(9);
    // The map sorts the items by their drawn keys, which is the order that Sample must return. The
    // twin has the same seed and so foretells the draws.
    std::map<std::uint32_t, int> byKey;
    for (const int item : items) byKey.emplace(twin.Next(), item);
    Random drawing(9);
    EXPECT_THAT(Sample(items, drawing, 3),
                ElementsAre(byKey.begin()->second, std::next(byKey.begin())->second,
                            byKey.rbegin()->second));
    EXPECT_EQ(Choice(std::vector<int>()), 0);
}

TEST_F(ListFunctions, TheMedianReadsTheSortedValuesAtHalfTheCountRoundedLessOne) {
    // Halves round to the even number: 5 items give 2.5, then 2, less one is index 1, which holds
    // 2. Seven items give 3.5, then 4, so index 3. A single item gives 0.5, then 0, and index -1
    // throws.
    const std::pair<std::vector<float>, float> cases[] = {{{5, 1, 3, 2, 4}, 2},
                                                          {{4, 1, 3, 2}, 2},
                                                          {{2, 1}, 1},
                                                          {{3, 1, 2}, 2},
                                                          {{6, 5, 4, 3, 2, 1}, 3},
                                                          {{7, 6, 5, 4, 3, 2, 1}, 4},
                                                          {{9, 8, 7, 6, 5, 4, 3, 2, 1}, 4}};
    for (const auto& [values, median] : cases) EXPECT_EQ(Median(values), median) << values.size();
    EXPECT_THROW(Median(std::array{1.0F}), std::out_of_range);
    EXPECT_THROW(Median({}), std::out_of_range);
    // The squares sum to 8 and are divided by the count less one, so 8 / 2 = 4 and the root is 2.
    EXPECT_FLOAT_EQ(StdDev(std::array{2.0F, 4.0F, 6.0F}), 2);
}

TEST(GridFunctions, RotateFlipAndExpand) {
    using Grid = Array2D<int>;
    LogRecorder log;
    const Grid square{{1, 2}, {3, 4}};
    // Positive degrees turn clockwise, and 90 is the default.
    EXPECT_EQ(Rotate(square), (Grid{{3, 1}, {4, 2}}));
    EXPECT_EQ(Rotate(square, 180), (Grid{{4, 3}, {2, 1}}));
    EXPECT_EQ(Rotate(square, -90), (Grid{{2, 4}, {1, 3}}));
    EXPECT_EQ(Rotate(square, -810), square);
    // 405 is first reduced to 45, which is logged as an error and leaves the grid unturned.
    EXPECT_EQ(Rotate(square, 405), square);
    EXPECT_THAT(log.TakeErrors(),
                ElementsAre("Invalid input `deg=45`; degrees must be a multiple of 90"));

    const Grid row{{1, 2, 3}};
    EXPECT_THROW(Rotate90(row), std::out_of_range);
    EXPECT_EQ(FlipH(row), (Grid{{3, 2, 1}}));
    EXPECT_EQ(FlipV(square), (Grid{{3, 4}, {1, 2}}));
    // One cell is added on each side, so 1 by 3 becomes 3 by 5, filled with the last argument.
    EXPECT_EQ(ExpandArray2D(row, 1, 0), (Grid{{0, 0, 0, 0, 0}, {0, 1, 2, 3, 0}, {0, 0, 0, 0, 0}}));
}

TEST(ListUtil, MakesSeries) {
    // The first parts take the remainder: 10 is three times 3 and one over. For -10 the parts are
    // rounded down to -4, and the two left over raise the first two to -3.
    EXPECT_THAT(ListUtil::SplitValues(3, 10), ElementsAre(4, 3, 3));
    EXPECT_THAT(ListUtil::SplitValues(3, -10), ElementsAre(-3, -3, -4));
    EXPECT_THAT(ListUtil::NumericArray(4, 0, 0), ElementsAre(0, 0, 0, 0));
    // Giving a list of values to leave out, even an empty one, also removes repeats, so four zeros
    // become one.
    EXPECT_THAT(ListUtil::NumericArray(4, 0, 0, std::vector<int>()), ElementsAre(0));
    EXPECT_THAT(ListUtil::NumericList(3, 1, 2, std::vector{3}), ElementsAre(1, 5));
    EXPECT_THAT(ListUtil::PopulateArray(2, 7), ElementsAre(7, 7));
    EXPECT_THAT(ListUtil::Populate(3, std::string("a")), ElementsAre("a", "a", "a"));
    // The walk circles outward from the origin and skips points outside the area. An even side
    // reaches one further in the positive direction, so a width of 4 runs from -1 to 2.
    EXPECT_EQ(ListUtil::CreateSpiralPoints(3, 2),
              (std::vector<Vec2i>{{0, 0}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}}));
    EXPECT_EQ(ListUtil::CreateSpiralPoints(4, 1),
              (std::vector<Vec2i>{{0, 0}, {1, 0}, {-1, 0}, {2, 0}}));
}

}  // namespace
}  // namespace Tarvo
