/*
 * Runs two object pools through one shared scenario and checks the pools reached through static
 * calls. The callbacks write a letter and the element's number into one string, so a single
 * comparison covers which element was got, released or destroyed, and in what order.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/pools/shared_pools.h"

namespace Tarvo::Pool {
namespace {

class GenericPools : public testing::Test {
protected:
    // The callback refers to the fixture, whose members outlive the pools that are local to a
    // test.
    Callback<int&> Note(char what) {
        return [this, what](int& number) { story += what + std::to_string(number) + " "; };
    }

    /// For a pool that keeps two elements.
    void ExpectLastInFirstOut(IObjectPool<int>& pool) {
        // All three are taken before one is returned, which forces the pool to create 1, 2 and 3.
        // Two are kept on release, so the third is destroyed: "r3 d3".
        const std::array elements = {pool.Get(), pool.Get(), pool.Get()};
        for (const auto& element : elements) pool.Release(element);
        // Element 1 is already in the pool. The refusal comes before the callback, so the story
        // shows no second "r1".
        EXPECT_THROW(pool.Release(elements[0]), std::logic_error);
        {
            std::shared_ptr<int> lent;
            // The loan returns its element at the end of this block, which adds "r2" to the story.
            const PooledObject loan = pool.Get(lent);
            EXPECT_EQ(lent, elements[1]);
            EXPECT_EQ(pool.CountInactive(), 1);
        }
        pool.Clear();
        EXPECT_EQ(pool.CountInactive(), 0);
        pool.Get();
        EXPECT_EQ(story, "g1 g2 g3 r1 r2 r3 d3 g2 r2 d2 d1 g4 ");
    }

    std::string story;
    std::function<std::shared_ptr<int>()> create = [made = 0]() mutable {
        return std::make_shared<int>(++made);
    };
};

TEST_F(GenericPools, TheStackedOneReusesAndCounts) {
    ObjectPool<int> pool(create, Note('g'), Note('r'), Note('d'), true, 10, 2);
    ExpectLastInFirstOut(pool);
    pool.Release(pool.Get());
    // The shared scenario leaves element 4 lent out, and the line above creates and returns a
    // fifth: two in all, one active.
    EXPECT_EQ(pool.CountAll(), 2);
    EXPECT_EQ(pool.CountActive(), 1);
    EXPECT_THROW(ObjectPool<int>(nullptr), std::invalid_argument);
}

TEST_F(GenericPools, TheLinkedOneReuses) {
    LinkedPool<int> pool(create, Note('g'), Note('r'), Note('d'), true, 2);
    ExpectLastInFirstOut(pool);
    EXPECT_THROW(LinkedPool<int>(create, {}, {}, {}, true, 0), std::invalid_argument);
}

TEST_F(GenericPools, SharedOnesEmptyCollectionsAndOnlyTheUnsafeOneTakesAnElementTwice) {
    const auto list = ListPool<int>::Get();
    list->push_back(1);
    ListPool<int>::Release(list);
    EXPECT_EQ(ListPool<int>::Get(), list);
    EXPECT_TRUE(list->empty());

    const auto number = GenericPool<int>::Get();
    GenericPool<int>::Release(number);
    EXPECT_THROW(GenericPool<int>::Release(number), std::logic_error);
    UnsafeGenericPool<int>::Release(number);
    UnsafeGenericPool<int>::Release(number);
    // The element was released twice, so two Get calls in a row hand out the same one.
    EXPECT_EQ(UnsafeGenericPool<int>::Get(), UnsafeGenericPool<int>::Get());
}

}  // namespace
}  // namespace Tarvo::Pool
