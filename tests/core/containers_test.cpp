/*
 * Exercises four small containers at their limits: what a full cache evicts, how a ring wraps, how
 * a grid is laid out in memory, and which enum values a table accepts.
 */
#include <gmock/gmock.h>

#include "core/collections/circular_buffer.h"
#include "core/collections/dense_array.h"
#include "core/collections/enum_wrapper.h"
#include "core/collections/lru_cache.h"

namespace Tarvo {
namespace {

using testing::ElementsAre;

TEST(LRUCache, OnlyAReadRefreshesAKey) {
    LRUCache<char, int> cache(2);
    cache.Add('a', 1);
    cache.Add('b', 2);
    // This read makes 'b' the older key, so adding 'c' evicts it.
    EXPECT_EQ(cache.Get('a'), 1);
    cache.Add('c', 3);
    EXPECT_FALSE(cache.Has('b'));
    EXPECT_EQ(cache.Get('b'), 0);

    EXPECT_TRUE(cache.Has('a'));
    // Neither Has nor overwriting the value counts as a use, so 'a' is still the next to go.
    EXPECT_EQ(cache.Add('a', 5), 5);
    cache.Add('d', 4);
    EXPECT_FALSE(cache.Has('a'));
    EXPECT_TRUE(cache.Has('c'));
}

TEST(CircularBuffer, OverwritesTheOldest) {
    CircularBuffer<std::string> ring(3);
    EXPECT_THROW(ring[0], std::out_of_range);
    ring.Add("A");
    ring.Add("B");
    // Two elements are stored, so index 2 wraps round to the oldest.
    EXPECT_EQ(ring[2], "A");
    ring.Add("C");
    ring.Add("D");
    std::string walked;
    for (const std::string& element : ring) walked += element;
    EXPECT_EQ(walked, "BCD");
    // The text follows the slots, where D replaced A, while iteration starts at the oldest
    // element.
    EXPECT_EQ(ring.ToString(), "D, B, C");
    ring.Clear();
    ring.Add("X");
    EXPECT_EQ(ring.ToString(), "X");
}

TEST(DenseArray, StoresColumnByColumn) {
    DenseArray<int> array(Array2D<int>{{1, 2, 3}, {4, 5, 6}});
    EXPECT_THAT(array.GetColumn(0), ElementsAre(1, 4));
    // Two rows make index 5 the second cell of the third column.
    EXPECT_EQ(array[5], array(1, 2));
    EXPECT_THROW(array.SetRow(2, {0}), std::out_of_range);
    // Surplus values are ignored, and a short list leaves the remaining cells alone, so the 5
    // survives.
    array.SetRow(0, {7, 8, 9, 10, 11});
    array.SetColumn(1, {0});
    EXPECT_THAT(std::vector(array.begin(), array.end()), ElementsAre(7, 4, 0, 5, 9, 6));
    EXPECT_THAT(array.GetRow(1), ElementsAre(4, 5, 6));
}

TEST(EnumWrapper, RefusesAValueThatIsNoMember) {
    enum class Course { Starter, Main };
    // The last template argument names the highest member, which sets the bound.
    EnumWrapper<Course, int, Course::Main> prices;
    prices[Course::Main] = 9;
    EXPECT_EQ(prices[Course::Starter], 0);
    EXPECT_THROW(prices[static_cast<Course>(2)], std::out_of_range);
}

}  // namespace
}  // namespace Tarvo
