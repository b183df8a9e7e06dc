/*
 * Loads the test script assembly through the three kinds of loader and checks calls, errors, start
 * checks, stack traces and the life of interpreter domains. Scripts answer mostly through
 * Probes::Note, which TakeNote reads and clears, and through Probes::Callback. Load creates a
 * loader; for the interpreter its domain is held in ILRCodeLoader::AppDomain, and setting that to
 * null drops the domain. Many tests depend on this order: choose the assembly, load, call, drop,
 * then step frames to see what still runs.
 */
#include "base/File.h"
#include "engine/host/Application.h"
#include "resources/bundles/ZpResUnit.h"
#include "scripthost/ILRAdaptor.h"
#include "scripthost/ScriptDomain.h"
#include "scripthost/adaptors/R_Debug.h"
#include "scripthost/loaders/DllLoader.h"
#include "scripthost/loaders/ILRCodeLoader.h"
#include "scripthost/runtime/ScriptRuntime.h"
#include "scripts/host/Probe.h"
#include "scripts/support/ScriptTest.h"
#include "support/ResidentMemory.h"
#include "support/TestContent.h"

#include <fstream>
#include <map>
#include <unistd.h>

namespace Zeph {
namespace {

using namespace Testing;
using testing::HasSubstr;
using enum CodeLoaderType;

// Matches a callable that throws E with the message somewhere in its text. An empty message
// accepts any text.
template <class E = Error>
auto Fails(const std::string& message)
{
    return testing::ThrowsMessage<E>(HasSubstr(message));
}

String TakeNote()
{
    // Scripts end each word with a blank, which Trim removes at the end. Clearing the note keeps
    // earlier words out of the next check.
    return std::exchange(Probes::Note, {}).Trim();
}

class LoaderTest : public ScriptTest {
protected:
    // Writes under one name, so each call replaces the assembly of the call before.
    void UseBytes(ByteSpan bytes) { DllLoader::UseFile(Writable.Write("scripts.dll", std::string(AsText(bytes)))); }
};

class EveryLoaderTest : public LoaderTest, public testing::WithParamInterface<CodeLoaderType> {
protected:
    void SetUp() override
    {
        // The loader for None only looks for an assembly that is loaded already, so the host has
        // to load it first. The Reflection loader refuses one that is loaded, so this must not
        // happen for the others.
        if (GetParam() == None)
            ScriptDomain::Host().LoadAssembly(DllLoader::LoadDll(), DllLoader::LoadPdb());
        _loader = Load(GetParam());
        _entry = _loader->CreateInstance("Game.Entry");
    }

    std::unique_ptr<ICodeLoader> _loader;
    // Declared after the loader, so it is destroyed before it.
    Any _entry;
};

INSTANTIATE_TEST_SUITE_P(, EveryLoaderTest, testing::Values(None, Interpreted, Reflection));

TEST_P(EveryLoaderTest, CreatesTheEntryObjectAndCallsIt)
{
    const Any update = _loader->GetMethod(_entry, "Update", 0);
    _loader->InvokeCached(_entry, update);
    // GetMethod chooses by name and number of parameters, hence the 1 for the one argument.
    _loader->InvokeCached(_entry, _loader->GetMethod(_entry, "Say", 1), {{true}});
    _loader->Invoke(_entry, "Inherited");
    _loader->InvokeStaticMethodWithParam("Game.Entry", "Shout", {{"hey"}});
    // The word start1 comes from creating the entry object in SetUp, the others from the four
    // calls in their order.
    EXPECT_EQ(TakeNote(), "start1 update True inherited hey!");
    EXPECT_EQ(_loader->GetType("Game.Entry").ToString(), "Game.Entry");
    EXPECT_TRUE(_loader->GetType("Game.Absent").IsNull());

    // Only the interpreter tells overloads apart, and the loader that finds the assembly sees nothing private.
    const std::vector<Any> two = {"a", 2};
    if (GetParam() == Interpreted)
        _loader->Invoke(_entry, "Say", two);
    else
        EXPECT_NO_THROW(_loader->GetMethod(_entry, "Update", 5));
    if (GetParam() == None)
        EXPECT_THAT([&] { _loader->InvokeStaticMethod("Game.Entry", "Whisper"); }, Fails("Can't find func: Whisper"));
    else
        _loader->InvokeStaticMethod("Game.Entry", "Whisper");
    // The interpreter adds a2 for the overload with two arguments. With None both extra calls
    // leave no note.
    EXPECT_EQ(TakeNote(), GetParam() == Interpreted ? "a2 psst" : GetParam() == Reflection ? "psst" : "");
}

TEST_P(EveryLoaderTest, WhatIsMissingOrDoesNotFitIsAnError)
{
    EXPECT_THAT([&] { _loader->CreateInstance("Nope"); }, Fails("Can't find the type: Nope"));
    EXPECT_THAT([&] { _loader->GetMethod(_entry, "Nope", 0); }, Fails("Can't find method: Game.Entry.Nope"));
    EXPECT_THAT([&] { _loader->Invoke(_entry, "Nope"); },
        Fails(GetParam() == Interpreted ? "Can't find method: Game.Entry.Nope" : "Can't find the method: Entry.Nope"));
    EXPECT_THAT([&] { _loader->InvokeStaticMethod("Nope", "Run"); }, Fails("Can't find Class: Nope"));
    EXPECT_THAT([&] { _loader->InvokeCached(_entry, nullptr); }, Fails("the cached method is null!"));
    // An object that is not a method handle is refused by type, where null gets a message of its
    // own.
    EXPECT_THROW(_loader->InvokeCached(_entry, _entry), InvalidCastError);

    const Any say = _loader->GetMethod(_entry, "Say", 1);
    // The handle is valid from here on and the call is wrong: an argument of the wrong type, none
    // at all, then an object of another class.
    EXPECT_THROW(_loader->InvokeCached(_entry, say, {{"text"}}), ArgumentError);
    EXPECT_THROW(_loader->InvokeCached(_entry, say), Error);
    EXPECT_THROW(_loader->InvokeCached(_loader->CreateInstance("Game.Bare"), say, {{true}}), Error);
    EXPECT_THROW(_loader->Invoke(_entry, "Generic"), InvalidOperationError);

    try {
        _loader->Invoke(_entry, "Fail");
        FAIL();
    } catch (const KeyNotFoundError& error) {
        // The script's exception arrives as the matching native type, and its text is followed by
        // the script stack.
        EXPECT_THAT(CodeLoader::GetErrorInfo(error).ToUtf8(), testing::StartsWith("lost\n  at Game.Entry.Fail"));
    }
    // An error raised in native code has no script stack, so only its message remains.
    EXPECT_EQ(CodeLoader::GetErrorInfo(Error("native")), "native");
}

class StartCheckTest : public LoaderTest, public testing::WithParamInterface<CodeLoaderType> {};

INSTANTIATE_TEST_SUITE_P(, StartCheckTest, testing::Values(Interpreted, Reflection));

TEST_P(StartCheckTest, FindsTypesAndMethodsWithoutLoadingTheAssembly)
{
    // The check works on the bytes alone; the last line of this test shows that nothing has been
    // loaded by it.
    const Bytes assembly = DllLoader::LoadDll();
    // An empty Error means that the check must pass. Entry is left empty where no entry method is
    // asked for, but the constructor is checked even then, as Game.Seeded shows.
    const struct {
        String Type;
        std::vector<String> Methods;
        std::string Error;
        String Entry = {};
    } cases[] = {
        // Its own, those of a base class in the assembly and those of the core library's object.
        {"Game.Entry", {"Update", "Inherited", "GetHashCode"}, ""},
        {"Game.Bare+Inner", {"Say", "Inherited", "ToString"}, ""},
        {"Game.Entry", {"Update", "Nope"}, "Can't find method: Game.Entry.Nope"},
        {"Game.Bare", {"Update"}, "Can't find method: Game.Bare.Update"},
        {"Game.Inner", {}, "Can't find the type: Game.Inner"},
        {"Game.Bare+Nope", {}, "Can't find the type: Game.Bare+Nope"},
        {"Entry", {}, "Can't find the type: Entry"},
        // What would fail only once the game starts, deep in the runtime.
        {"Game.Entry", {}, "", "Update"},
        {"Game.Leveled", {}, "The entry method Game.Leveled.Start must have no parameters.", "Start"},
        {"Game.Seeded", {}, "The entry class Game.Seeded has no constructor without parameters that could create it."},
        // The interpreter runs a private constructor too.
        {"Game.Bare+Hidden", {},
            GetParam() == Interpreted
                ? ""
                : "The entry class Game.Bare+Hidden has no constructor without parameters that could create it."},
        {"Game.Point", {}, "", "Start"},
    };
    for (const auto& test : cases) {
        const auto check = [&] { CodeLoader::CheckStart(GetParam(), assembly, test.Type, test.Entry, test.Methods); };
        if (test.Error.empty())
            EXPECT_NO_THROW(check()) << test.Type;
        else
            EXPECT_THAT(check, Fails(test.Error)) << test.Type;
    }
    // Half of the file still begins like an assembly, so the length has to be noticed, not the
    // header.
    const Bytes cut(assembly.begin(), assembly.begin() + assembly.size() / 2);
    EXPECT_THAT([&] { CodeLoader::CheckStart(GetParam(), cut, "Game.Entry", "", {}); },
        Fails<InvalidDataError>("The script assembly is truncated."));
    // The loader that refuses an assembly that is loaded already takes it.
    EXPECT_EQ(Load(GetParam())->GetType("Game.Entry").ToString(), "Game.Entry");
}

TEST_F(LoaderTest, ARuntimeStartedInTheBackgroundRunsScriptsOnTheMainThread)
{
    // Both runtimes are started although only the interpreter is used, so the second start must
    // not disturb the first.
    CodeLoader::StartRuntimeInBackground(Interpreted);
    CodeLoader::StartRuntimeInBackground(Reflection);
    const std::unique_ptr<ICodeLoader> loader = Load(Interpreted);
    // The thread that calls Load counts as the main one, whichever thread started the runtime.
    EXPECT_TRUE(ScriptRuntime::IsMainThread());
    loader->Invoke(loader->CreateInstance("Game.Entry"), "Update");
    EXPECT_EQ(TakeNote(), "start1 update");
}

TEST_F(LoaderTest, TheRuntimeLoadersMindWhatIsLoadedAlready)
{
    // This has to come first: once Reflection has loaded the assembly, None would find it.
    EXPECT_THAT([] { Load(None); }, Fails("Can't find assembly: __Scripts"));
    Load(Reflection);
    EXPECT_THAT([] { Load(Reflection); }, Fails("already loaded"));
    EXPECT_THAT([] { Load(static_cast<CodeLoaderType>(3)); }, Fails("Unsupport codeloader type: 3"));
}

TEST_F(LoaderTest, TheAssemblyComesFromTheContent)
{
    const TestContent content;
    content.Add("__Scripts.dll", std::string(AsText(DllLoader::LoadDll())));
    content.Pack();
    DllLoader::UseFile("");
    ZpResUnit::Init();
    for (int domain = 0; domain < 2; ++domain) {
        Load(Interpreted)->CreateInstance("Game.Entry");
        EXPECT_EQ(TakeNote(), "start1");
        // Without a domain, the second round has to load the assembly again and must not depend on
        // anything that the first left behind.
        ILRCodeLoader::AppDomain = nullptr;
    }
}

/// The script stack of what a method of Game.Thrower throws.
String ThrownStack(CodeLoaderType type, const String& method = "Throw")
{
    if (type == None)
        ScriptDomain::Host().LoadAssembly(DllLoader::LoadDll(), DllLoader::LoadPdb());
    try {
        ScriptTest::Load(type)->InvokeStaticMethod("Game.Thrower", method);
    } catch (const InvalidOperationError& error) {
        return error.StackTrace();
    }
    // A text instead of a failure here makes the caller's check fail and show the reason.
    return "nothing was thrown";
}

class SymbolsTest : public LoaderTest, public testing::WithParamInterface<CodeLoaderType> {
protected:
    // This copy of the assembly has its symbols in an .mdb file beside it.
    const std::string Built = BuildDir() + "/tests/scripts/symbols/__Scripts.dll";
};

INSTANTIATE_TEST_SUITE_P(, SymbolsTest, testing::Values(None, Interpreted, Reflection));

TEST_P(SymbolsTest, AScriptStackNamesFileAndLineWhenTheSymbolsLieBesideTheAssembly)
{
    DllLoader::UseFile(Built);
    const std::string stack = ThrownStack(GetParam()).ToUtf8();
    // The line of the throw, not of the brace that ends its method.
    EXPECT_THAT(stack, HasSubstr("host/symbols/Thrower.cs:8"));
    EXPECT_THAT(stack, HasSubstr("host/symbols/Thrower.cs:13"));
}

TEST_P(SymbolsTest, ARecursionEndsAsAStackOverflowWithFileAndLine)
{
    DllLoader::UseFile(Built);
    if (GetParam() == None)
        ScriptDomain::Host().LoadAssembly(DllLoader::LoadDll(), DllLoader::LoadPdb());
    const auto loader = Load(GetParam());
    try {
        loader->InvokeStaticMethod("Game.Thrower", "RecurseOnAThread");
        ADD_FAILURE() << "nothing was thrown";
    } catch (const Error& error) {
        EXPECT_EQ(error.TypeName(), "System.StackOverflowException");
        // The blank after the number keeps 65 from matching a longer one such as 650.
        EXPECT_THAT(error.StackTrace().ToUtf8(), HasSubstr("host/symbols/Thrower.cs:65 "));
    }
    // Without a native call on the way: its type and stack come back as a message.
    try {
        loader->InvokeStaticMethod("Game.Thrower", "RecurseAloneOnAThread");
        ADD_FAILURE() << "nothing was thrown";
    } catch (const Error& error) {
        EXPECT_THAT(error.Message().ToUtf8(), testing::StartsWith("System.StackOverflowException\n"));
        EXPECT_THAT(error.Message().ToUtf8(), HasSubstr("host/symbols/Thrower.cs:91 "));
    }
    // The lines of the other methods stay where they were, and scripts still run.
    try {
        // Run on the same loader, after two overflows, to show that it is still usable.
        loader->InvokeStaticMethod("Game.Thrower", "Throw");
        ADD_FAILURE() << "nothing was thrown";
    } catch (const Error& error) {
        EXPECT_THAT(error.StackTrace().ToUtf8(), HasSubstr("host/symbols/Thrower.cs:13 "));
    }
}

TEST_P(SymbolsTest, AThrowAtTheEndOfABlockNamesItsOwnLine)
{
    DllLoader::UseFile(Built);
    EXPECT_THAT(ThrownStack(GetParam(), "ThrowInABlock").ToUtf8(), HasSubstr("host/symbols/Thrower.cs:38 "));
}

TEST_P(SymbolsTest, WhatThrowsInATimerOrAfterAnAwaitIsLoggedWithFileAndLine)
{
    DllLoader::UseFile(Built);
    if (GetParam() == None)
        ScriptDomain::Host().LoadAssembly(DllLoader::LoadDll(), DllLoader::LoadPdb());
    std::map<Engine::LogType, std::vector<std::string>> stacks;
    // The listener writes into a local map, so it has to be removed before this test returns.
    const Engine::LogCallback listener = [&](const String& text, const String& stack, Engine::LogType type) {
        stacks[type].push_back((text + "\n" + stack).ToUtf8());
    };
    Engine::Log::MessageReceived += listener;
    const auto loader = Load(GetParam());
    loader->InvokeStaticMethod("Game.Thrower", "ThrowFromTimer");
    loader->InvokeStaticMethod("Game.Thrower", "ThrowAfterAwait");
    // The timer and the continuation after the await need frames to run; neither throws into the
    // calls above.
    StepFrames(3);
    Engine::Log::MessageReceived -= listener;

    // The timer's callback ends its timer, as an error; the await's has nobody to go back to, as in Update.
    EXPECT_THAT(TakeLog(Engine::LogType::Exception), testing::ElementsAre("InvalidOperationException: thrown"));
    for (const Engine::LogType type : {Engine::LogType::Error, Engine::LogType::Exception}) {
        // Must stop here on a mismatch, because the next lines read the first entry.
        ASSERT_EQ(stacks[type].size(), 1U) << static_cast<int>(type);
        EXPECT_THAT(stacks[type][0], HasSubstr("InvalidOperationException: thrown\n"));
        EXPECT_THAT(stacks[type][0], HasSubstr("host/symbols/Thrower.cs:13"));
    }
}

TEST_F(LoaderTest, WhatADroppedDomainHasPostedNeverRuns)
{
    Load(Interpreted)->InvokeStaticMethod("MainThread", "PostNotesAroundTheCallback");
    // The posts wait for the next frame, so dropping the domain now comes before all of them.
    ILRCodeLoader::AppDomain = nullptr;
    StepFrames(2);
    EXPECT_EQ(TakeNote(), "");

    // A new domain gets a context of its own; a post that drops it takes the later ones along.
    Load(Interpreted)->InvokeStaticMethod("MainThread", "PostNotesAroundTheCallback");
    // The first post has run when this callback is called. It drops the domain in the middle of
    // the queue, and what was to follow must not be noted.
    Probes::Callback = [](int) {
        ILRCodeLoader::AppDomain = nullptr;
        return 0;
    };
    StepFrames(2);
    // The callback is shared by the whole program, so it is cleared once it has done its work.
    Probes::Callback = nullptr;
    EXPECT_EQ(TakeNote(), "before");
}

TEST_F(LoaderTest, SymbolsThatAnUpdateBringsCountFromTheNextDomain)
{
    // The first domain is loaded without these symbols. ThrownStack then creates the second, which
    // has to pick them up.
    Load(Interpreted);
    ILRCodeLoader::AppDomain = nullptr;
    DllLoader::UseFile(BuildDir() + "/tests/scripts/symbols/__Scripts.dll");
    EXPECT_THAT(ThrownStack(Interpreted).ToUtf8(), HasSubstr("host/symbols/Thrower.cs:13"));
}

TEST_F(LoaderTest, SymbolsPackedBesideTheAssemblyTravelWithIt)
{
    const TestContent content;
    const std::string built = BuildDir() + "/tests/scripts/symbols/__Scripts.dll";
    // The symbols are named after the whole file name, __Scripts.dll.mdb, and the part after the
    // last slash becomes the name in the content.
    for (const std::string& file : {built, built + ".mdb"})
        content.Add(file.substr(file.rfind('/') + 1), std::string(AsText(File::ReadAllBytes(file))));
    content.Pack();
    DllLoader::UseFile("");
    ZpResUnit::Init();
    EXPECT_THAT(ThrownStack(Interpreted).ToUtf8(), HasSubstr("host/symbols/Thrower.cs:13"));

    // Without them, a frame gives only the method and the assembly's id.
    ILRCodeLoader::AppDomain = nullptr;
    content.Remove("__Scripts.dll.mdb");
    content.Pack();
    // The bundles in memory are let go, so that the next load reads the new pack without the
    // symbols.
    ZpResUnit::UnloadAll(false);
    const std::string stack = ThrownStack(Interpreted).ToUtf8();
    EXPECT_THAT(stack, HasSubstr("Game.Thrower.Deeper ()"));
    EXPECT_THAT(stack, testing::Not(HasSubstr(".cs:")));
    // Missing symbols are a normal case and must not be logged as an error.
    EXPECT_THAT(TakeLog(Engine::LogType::Error), testing::IsEmpty());
}

TEST_F(LoaderTest, AFailedLoadLeavesNoDomainBehind)
{
    const Bytes good = DllLoader::LoadDll();
    Bytes outdated = good;
    const size_t member = AsText(good).find("set_AnchoredPosition");
    // Skips the four characters of set_ and changes the A after them. The length stays the same,
    // so the assembly is still readable but asks for a member that does not exist.
    outdated.at(member + 4) = 'X';
    Bytes hollow(good.size());
    // Only the first 512 bytes are real and the rest is zero. The size is right, so a check of the
    // length cannot catch it; any error will do for this case.
    std::copy_n(good.begin(), 512, hollow.begin());

    const std::pair<Bytes, const char*> cases[] = {
        {{}, "not an assembly"},
        {ToUtf8Bytes("<html>"), "not an assembly"},
        {{good.begin(), good.begin() + 100}, "truncated"},
        {{good.begin(), good.end() - 600}, "truncated"},
        {hollow, ""},
        {outdated, "RectTransform.set_XnchoredPosition"},
    };
    for (const auto& [bytes, message] : cases) {
        UseBytes(bytes);
        EXPECT_THAT([] { Load(Interpreted); }, Fails(message));
        // A domain left behind by a failed load would get in the way of the next case and of the
        // good load below.
        EXPECT_FALSE(ILRCodeLoader::AppDomain);
    }

    UseBytes(good);
    const auto loader = Load(Interpreted);
    EXPECT_THROW(loader->CreateInstance("System.Object"), InvalidCastError);
    // A chosen file that does not exist is no error: the load still finds an assembly with
    // Game.Entry.
    DllLoader::UseFile(Writable / "absent.dll");
    Load(Interpreted)->CreateInstance("Game.Entry");
    EXPECT_EQ(TakeNote(), "start1");
}

TEST_F(LoaderTest, NothingOfADroppedDomainRunsAgain)
{
    const auto loader = Load(Interpreted);
    // The object and the method handle are kept on purpose, to be used after their domain is gone.
    const Any entry = loader->CreateInstance("Game.Entry");
    const Any update = loader->GetMethod(entry, "Update", 0);
    loader->InvokeStaticMethod("Game.Entry", "Keep");
    loader->InvokeStaticMethod("Game.Entry", "Tick");
    StepFrames();
    // Keep has installed a script callback that adds 7, so 1 gives 8.
    EXPECT_EQ(Probes::Callback(1), 8);
    EXPECT_EQ(TakeNote(), "start1 tick");

    ILRCodeLoader::AppDomain = nullptr;
    StepFrames();
    // The callback is still set but no longer reaches the script, and gives the default 0 instead
    // of 8.
    EXPECT_EQ(Probes::Callback(1), 0);
    EXPECT_EQ(Probes::Numbers.Count(), 0);
    EXPECT_EQ(Probes::Counted::Alive, 0);
    // Handles that outlive their domain must end in an error, not in a call into freed scripts.
    EXPECT_THROW(loader->InvokeCached(entry, update), InvalidOperationError);

    Load(Interpreted)->CreateInstance("Game.Entry");
    // Only the new start is noted; a tick here would come from the dropped domain.
    EXPECT_EQ(TakeNote(), "start1");
}

TEST_F(LoaderTest, ADomainDroppedFromInsideLastsUntilTheCallReturns)
{
    // The script calls this while one of its own methods is running, so that method still has code
    // to run in the dropped domain.
    Probes::Callback = [](int value) {
        ILRCodeLoader::AppDomain = nullptr;
        return value;
    };
    Load(Interpreted)->InvokeStaticMethod("Game.Entry", "DropOwnDomain");
    EXPECT_EQ(TakeNote(), "still here 1");
}

TEST_F(LoaderTest, MemoryStaysFlatOverManyDomains)
{
#if __has_feature(address_sanitizer)
    GTEST_SKIP() << "The sanitizer holds on to freed memory.";
#endif
    long afterTen = 0;
    for (int cycle = 1; cycle <= 100; ++cycle) {
        Load(Interpreted)->InvokeStaticMethod("Game.Entry", "Keep");
        ASSERT_EQ(Probes::Callback(cycle), cycle + 7);
        ILRCodeLoader::AppDomain = nullptr;
        // The memory after ten cycles is the baseline, so what is allocated once at the beginning
        // does not count as growth.
        afterTen = cycle == 10 ? ResidentKilobytes() : afterTen;
    }
    std::cout << "Resident: " << afterTen << " kB after 10 cycles, " << ResidentKilobytes() << " kB after 100\n";
    // Each domain holds more than a megabyte, so one leak in ten would show.
    EXPECT_LT(ResidentKilobytes() - afterTen, 9 * 1024);
}

TEST_F(LoaderTest, AnInterpreterDomainAnswersOnlyWhatItHasBeenTold)
{
    // Create gives a bare domain, so each binding below has to be registered by the test itself.
    const auto loader = CodeLoader::Create(Interpreted);
    const auto call = [&](const char* method) {
        return [&, method] { loader->InvokeStaticMethod("Game.Entry", method); };
    };
    Engine::Application::SetPlaying(false);
    ILRAdaptor::Init(ILRCodeLoader::AppDomain);
    Engine::Application::SetPlaying(true);
    // The same domain is initialised twice, first stopped and then playing; the second time has to
    // be harmless.
    ILRAdaptor::Init(ILRCodeLoader::AppDomain);
    EXPECT_THAT(call("ReadJson"), Fails("read 4"));
    EXPECT_THAT(call("Whisper"), Fails<InvalidOperationError>("Probes.Probe.Note is not registered"));
    // Registering the log functions is enough for Log, although the other calls are still unknown.
    R_Debug::Register(*ILRCodeLoader::AppDomain);
    EXPECT_NO_THROW(call("Log")());

    ILRCodeLoader::AppDomain = nullptr;
    // The returned loader is dropped at once; the domain stays, because AppDomain holds it.
    CodeLoader::Create(Interpreted);
    DomainTables& tables = ILRCodeLoader::AppDomain->Tables();
    // Registered before the general call interface, which must not replace it: the upper-case PSST
    // shows that this version was called.
    tables.RegisterRedirection(
        "Probes.Probe.Note", Engine::MakeCallable([](const String& text) { Probes::Note = text.ToUpper(); }));
    tables.RegisterCallInterface();
    call("Whisper")();
    EXPECT_EQ(TakeNote(), "PSST");
    // Calls are registered now, but delegates and classes that scripts derive from native types
    // each need an adaptor, and the error names which kind is absent.
    EXPECT_THAT(call("Keep"), Fails("No delegate adaptor is registered for (int) -> int"));
    EXPECT_THAT(call("Tick"), Fails("No cross-binding adaptor"));
}

} // namespace
} // namespace Zeph
