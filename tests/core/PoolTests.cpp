/*
 * Covers the object pool, the shared list pool and the priority queue. The pool tests record each
 * callback as text, so one string shows both which callbacks ran and in what order, while the list
 * pool is checked for reuse without allocation and the queue for its order.
 */
#include "core/pools/ListPool.h"
#include "core/pools/Pool.h"
#include "core/pools/PriorityQueue.h"
#include "support/AllocationCounter.h"
#include "support/LogCapture.h"

#include <gmock/gmock.h>

namespace Zeph {
namespace {

using namespace testing;
using Item = std::shared_ptr<int>;

class Pools : public Test {
protected:
    std::shared_ptr<Pool<Item>> Create(int initSize)
    {
        const auto note = [this](const char* verb) {
            return [=, this](const Item& item) { _events += Format("{0}{1} ", verb, *item); };
        };
        return PoolFactory::Create<Item>(
            [this] { return std::make_shared<int>(_made++); }, note("get"), note("put"), note("destroy"), initSize);
    }

    String _events;
    int _made = 0;
};

TEST_F(Pools, RunTheirCallbacksLastInFirstOutAndRefillAfterClear)
{
    const auto pool = Create(2);
    pool->Put(pool->Get());
    pool->Put(nullptr);
    pool->Clear();
    pool->Get();
    // Creation makes and puts 0 and 1. Get takes the last one put, 1, which then goes back, and
    // the null is ignored. Clear destroys 1 and then 0, so the next Get has to make 2 and 3 and
    // hands out 3.
    EXPECT_EQ(_events, "put0 put1 get1 put1 destroy1 destroy0 put2 put3 get3 ");
    // Items destroyed by Clear stay in this count: 2 + 2.
    EXPECT_EQ(pool->MaxCount(), 4);
}

TEST_F(Pools, GrowByTheirRule)
{
    using enum PoolFactory::PoolExpandRule;
    // Seven items from a pool of three: InitSize grows 3, 6, 9, Double grows 3, 6, 12, and One
    // adds single items up to 7.
    for (const auto& [rule, total] : {std::pair{InitSize, 9}, {Double, 12}, {One, 7}}) {
        const auto pool = Create(3);
        pool->ExpandRule = rule;
        for (int i = 0; i < 7; ++i)
            pool->Get();
        EXPECT_EQ(pool->MaxCount(), total);
        EXPECT_EQ(pool->UsingCount(), 7);
    }
    EXPECT_THROW(Create(0)->Get(), InvalidOperationError);
    EXPECT_THAT([] { PoolFactory::Create<Item>(nullptr, nullptr, nullptr, nullptr, 1); },
        ThrowsMessage<Error>(StrEq("createFunc must not be null!")));
}

TEST(ListPool, ReusesAnEmptiedListOnceAfterADoubleRelease)
{
    const Testing::LogCapture log;
    const auto list = ListPool<int>::Get();
    list->push_back(1);
    ListPool<int>::Release(list);
    // If this release were accepted, the list would be in the pool twice and two later callers
    // would share it, which the last check below rules out.
    ListPool<int>::Release(list);
    EXPECT_THAT(
        log.Errors(), ElementsAre("Internal error. Trying to destroy object that is already released to pool."));

    const Testing::AllocationCounter allocations;
    const auto again = ListPool<int>::Get();
    EXPECT_EQ(allocations.Count(), 0);
    EXPECT_EQ(again, list);
    EXPECT_THAT(*again, IsEmpty());
    EXPECT_NE(ListPool<int>::Get(), list);
}

TEST(PriorityQueue, GivesTheGreatestFirstFromAnyCapacity)
{
    PriorityQueue<int> queue(0);
    for (const int value : {5, 1, 9, 7})
        queue.Push(value);
    // This is the order of storage, with the greatest in front, and not a sorted one: 1 stands
    // before 5.
    EXPECT_EQ(queue.ToString(), "9|7|1|5|");

    // Swapping the operands turns the order round, so the least comes out first.
    PriorityQueue<int> leastFirst([](int a, int b) { return b - a; });
    for (int i = 0; i < 101; ++i)
        leastFirst.Push(i * 37 % 101);
    for (int i = 0; i < 101; ++i)
        ASSERT_EQ(leastFirst.Pop(), i);
    EXPECT_THAT([&] { leastFirst.Pop(); }, ThrowsMessage<Error>(StrEq("the queue is empty")));
}

} // namespace
} // namespace Zeph
