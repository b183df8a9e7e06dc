/*
 * Collects the bindings that test files add during static initialisation, and sets up the script
 * runtime around each test. The stored functions are replayed after the program's own bindings. A
 * test's constructor makes it the current one and sets the assembly paths, which has to precede
 * Load; its destructor clears what the test left.
 */
#include "scripts/support/ScriptTest.h"

#include "bindings/AllBindings.h"
#include "scripthost/ILRAdaptor.h"
#include "scripthost/loaders/DllLoader.h"
#include "scripthost/loaders/ILRCodeLoader.h"
#include "scripthost/runtime/ScriptRuntime.h"

namespace Zeph::Testing {
namespace {

// Set only while a ScriptTest exists. Current and TakeLog use it unchecked.
ScriptTest* current = nullptr;

// A local static, because the initialisers that add to it run in other files, in an order that
// isn't fixed between them.
std::vector<Engine::Registry::Bindings>& AddedBindings()
{
    static std::vector<Engine::Registry::Bindings> added;
    return added;
}

// Turns a false result into an exception, so a script stops at the wait that failed.
void RequireStepUntil(const Func<bool>& condition)
{
    if (!StepUntil(condition))
        throw TimeoutError("What the test waits for has not happened.");
}

} // namespace

bool AddScriptBindings(Engine::Registry::Bindings bindings)
{
    AddedBindings().push_back(bindings);
    // The value only lets the call initialise a constant.
    return true;
}

void RegisterTestBindings(Engine::Registry& registry)
{
    registry.Include(RegisterAllBindings);
    registry.Static("TestHost")
        .Method("StepFrames", StepFrames, {"count = 1"})
        .Method("StepSeconds", StepSeconds, {"seconds"})
        .Method("StepUntil", RequireStepUntil, {"condition"})
        .Method("TakeLog", [](Engine::LogType type) { return current->TakeLog(type); }, {"type"})
        .Property("IsInterpreted", [] { return ILRCodeLoader::AppDomain != nullptr; })
        .Property("SourceDir", SourceDir)
        .Property("BuildDir", BuildDir);
    for (const Engine::Registry::Bindings bindings : AddedBindings())
        registry.Include(bindings);
}

String TestAssemblyPath()
{
    return BuildDir() + "/tests/scripts/__Scripts.dll";
}

ScriptTest& ScriptTest::Current()
{
    return *current;
}

std::unique_ptr<ICodeLoader> ScriptTest::Load(CodeLoaderType type)
{
    auto loader = CodeLoader::Create(type);
    if (type == CodeLoaderType::Interpreted)
        ILRAdaptor::Init(ILRCodeLoader::AppDomain);
    return loader;
}

ScriptTest::ScriptTest()
{
    current = this;
    ScriptRuntime::SetApiPath(BuildDir() + "/tests/scripts/Zeph.Api.dll");
    DllLoader::UseFile(TestAssemblyPath());
}

ScriptTest::~ScriptTest()
{
    // IsInterpreted tests this pointer, so it must not carry over to a later test.
    ILRCodeLoader::AppDomain = nullptr;
    current = nullptr;
}

} // namespace Zeph::Testing
