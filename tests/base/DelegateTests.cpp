/*
 * Checks delegates as lists of functions: the order of calls, removal, whose result comes back,
 * and a delegate that is destroyed during its own call.
 */
#include "base/Delegate.h"

#include "base/Error.h"

#include <gtest/gtest.h>

#include <string>

namespace Zeph {
namespace {

int Twice(int value)
{
    return value * 2;
}

TEST(Delegate, CallsInOrderAndRemovesTheLastOccurrence)
{
    std::string calls;
    const Action<> a = [&] { calls += 'a'; };
    const Action<> b = [&] { calls += 'b'; };
    Action<> all;
    EXPECT_THROW(all(), NullReferenceError);

    ((all += a) += b) += a;
    // The copy keeps a list of its own. After the removals `all` calls a and b, while `before`
    // still calls a, b and a, which together give "ababa".
    const Action<> before = all;
    all -= a;
    // Removing a function that is not in the list changes nothing.
    all -= [] {};
    all();
    before();
    EXPECT_EQ(calls, "ababa");

    (all -= b) -= a;
    EXPECT_FALSE(all);
}

TEST(Delegate, TheLastFunctionGivesTheResultAndPlainFunctionsAreEqualByAddress)
{
    Func<int, int> function = [](int value) { return value + 1; };
    function += Twice;
    // Twice gets the 5 that was passed in, not the lambda's 6, and the 6 is dropped.
    EXPECT_EQ(function(5), 10);
    function -= Twice;
    EXPECT_EQ(function(5), 6);
}

TEST(Delegate, ACallFinishesWithTheFunctionsItStartedWith)
{
    std::string calls;
    // The first function destroys the delegate that is running. The second must still be called,
    // with its captured text alive.
    auto owner = std::make_unique<Action<>>();
    *owner += [&] { owner.reset(); };
    *owner += [&, text = std::string(40, 'x')] { calls = text; };
    (*owner)();
    EXPECT_EQ(calls.size(), 40u);
}

} // namespace
} // namespace Zeph
