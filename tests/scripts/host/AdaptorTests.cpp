/*
 * Checks the adaptors through which native code uses script objects as iterators, comparables and
 * disposables, and the writer of the script API. Game.Bare stands for a class without the expected
 * methods, Game.Named for one that has them.
 */
#include "apigen/ApiWriter.h"
#include "scripthost/ScriptObject.h"
#include "scripthost/adaptors/Adapt_IComparable.h"
#include "scripthost/adaptors/Adapt_IDisposable.h"
#include "scripthost/adaptors/CoroutineAdapter.h"
#include "scripts/host/Probe.h"
#include "scripts/support/ScriptTest.h"

namespace Zeph {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

class AdaptorTest : public Testing::ScriptTest {
protected:
    static std::shared_ptr<ScriptObject> Make(const char* type)
    {
        const Any object = Load(CodeLoader::CodeLoaderType::Interpreted)->CreateInstance(type);
        // The static cast relies on the interpreter: the instances it creates here are
        // ScriptObjects.
        return std::static_pointer_cast<ScriptObject>(*object.TryGet<Any::ObjectPointer>());
    }
};

TEST_F(AdaptorTest, WhatAClassLacksHasADefaultOrIsNamed)
{
    CoroutineAdapter::Adaptor iterator(Make("Game.Bare"));
    EXPECT_FALSE(iterator.MoveNext());
    EXPECT_TRUE(iterator.Current().IsNull());
    EXPECT_EQ(iterator.ToString(), "Game.Bare");
    EXPECT_EQ(Adapt_IComparable::Adaptor(Make("Game.Bare")).CompareTo(5), 0);

    // Dispose has no default, unlike the methods above, so the error must name the class and the
    // method.
    Adapt_IDisposable::Adaptor disposable(Make("Game.Bare"));
    EXPECT_THAT([&] { disposable.Dispose(); },
        ThrowsMessage<Error>(HasSubstr("can't find the method: Game.Bare.Dispose:, paramCount=0")));
    EXPECT_THROW(disposable.Invoke(1), IndexError);
}

TEST_F(AdaptorTest, WhatAClassHasIsCalledAndItsResultChecked)
{
    CoroutineAdapter::Adaptor iterator(Make("Game.Named"));
    // Named has a MoveNext, but its result does not convert to bool.
    EXPECT_THROW(iterator.MoveNext(), InvalidCastError);
    EXPECT_EQ(iterator.ToString(), "named");
    iterator.Dispose();
    Adapt_IDisposable::Adaptor(Make("Game.Named")).Dispose();
    // One note comes from each of the two adaptors.
    EXPECT_EQ(Probes::Note, "disposed disposed ");
}

TEST(ApiWriter, NamesEveryMemberThatCannotCross)
{
    struct Unregistered {};
    Engine::Registry registry;
    registry.Static("Shop")
        .Method("Buy", [](const Unregistered&) {}, {"item"})
        .Method("Count", [](int) {}, {"out count"})
        .Method("Open", [] {});
    // The writer gathers its complaints into one error instead of stopping at Buy. Open has no
    // parameters and must not be listed.
    EXPECT_THAT([&] { Interop::WriteApi(registry); },
        ThrowsMessage<Error>(AllOf(HasSubstr("Shop.Buy"), HasSubstr("Shop.Count"), Not(HasSubstr("Shop.Open")))));
}

} // namespace
} // namespace Zeph
