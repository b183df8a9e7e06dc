/*
 * Checks that entries keep the order of insertion and that a copy is independent of its source.
 */
#include "base/OrderedDictionary.h"

#include <gmock/gmock.h>

namespace Zeph {
namespace {

using testing::ElementsAre;
using testing::Pair;

TEST(OrderedDictionary, KeepsInsertionOrderThroughRemovalAndCopying)
{
    OrderedDictionary<String, int> original = {{"c", 1}, {"a", 2}, {"b", 3}};
    auto copy = original;
    original.Clear();

    // The argument refers to the key inside the entry being removed, so Remove must not read it
    // once that entry is gone.
    EXPECT_TRUE(copy.Remove(copy.begin()->first));
    EXPECT_FALSE(copy.Remove("c"));
    // "c" was removed, so this starts from 0 at the end, while "a" below keeps its place.
    copy["c"] += 4;
    copy["a"] = 5;
    EXPECT_THROW(copy.Add("b", 6), ArgumentError);
    EXPECT_THROW(original.Get("a"), KeyNotFoundError);
    EXPECT_THAT(std::vector(copy.begin(), copy.end()), ElementsAre(Pair("a", 5), Pair("b", 3), Pair("c", 4)));
}

} // namespace
} // namespace Zeph
