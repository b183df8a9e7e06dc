/*
 * Checks how Any formats, names and compares the values it holds, including an object of a type
 * defined here.
 */
#include "base/Any.h"

#include "base/Format.h"

#include <gtest/gtest.h>

namespace Zeph {
namespace {

struct Hero final : AnyObject {
    String ToString() const override { return "a hero"; }
    String TypeName() const override { return "Hero"; }
};

TEST(Any, FormatsAsTheValueItHolds)
{
    const std::vector<Any> values = {7, 1.5f, true, u'c', "text", nullptr, Any(std::make_shared<Hero>())};
    // The null prints as nothing between its brackets, and the object prints through its ToString.
    EXPECT_EQ(FormatList("{0:D3} {1:f2} {2} {3} {4} [{5}] {6}", values), "007 1.50 True c text [] a hero");
    EXPECT_EQ(Format("{0:X2}", Any(255)), "FF");
    EXPECT_EQ(values[1].TypeName(), "Single");
}

TEST(Any, ValuesOfDifferentTypesAreNotEqual)
{
    // Numbers must agree in type as well as in value, while objects compare by identity: two
    // separate heroes differ.
    const Any hero(std::make_shared<Hero>());
    EXPECT_TRUE(Any(1) == Any(1));
    EXPECT_FALSE(Any(1) == Any(int64_t{1}));
    EXPECT_TRUE(hero == Any(hero));
    EXPECT_FALSE(hero == Any(std::make_shared<Hero>()));
}

} // namespace
} // namespace Zeph
