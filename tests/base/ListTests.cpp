/*
 * Checks that copies of a list are handles to one shared sequence, and that misuse throws.
 */
#include "base/List.h"

#include "base/Error.h"

#include <gtest/gtest.h>

#include <climits>

namespace Zeph {
namespace {

TEST(List, CopiesShareTheirItems)
{
    const List<int> list = {1, 2, 3};
    const List<int> copy = list;
    // The items go from 7,1,2,3 to 7,1,3 and then double. AddRange gets its own list here, so it
    // must not chase the items that it appends.
    copy.Insert(0, 7);
    copy.Remove(2);
    copy.AddRange(list);
    EXPECT_EQ(list.ToVector(), (std::vector{7, 1, 3, 7, 1, 3}));
    EXPECT_TRUE(list == copy);
    // Equality means the same shared items, not equal contents.
    EXPECT_FALSE(list == List<int>(list.ToVector()));
}

TEST(List, MisuseIsAnError)
{
    const List<int> list = {1, 2, 3};
    EXPECT_THROW(list.Get(3), IndexError);
    EXPECT_THROW(list.Set(-1, 0), IndexError);
    EXPECT_THROW(list.Insert(4, 0), IndexError);
    // 1 + INT_MAX overflows an int, so the bounds check cannot simply add the two.
    EXPECT_THROW(list.RemoveRange(1, INT_MAX), IndexError);
    EXPECT_THROW(List<int>(nullptr).Count(), NullReferenceError);

    int visited = 0;
    // Clearing the list inside the loop has to end it after the first item.
    for (const int item : list) {
        visited += item;
        list.Clear();
    }
    EXPECT_EQ(visited, 1);
}

} // namespace
} // namespace Zeph
