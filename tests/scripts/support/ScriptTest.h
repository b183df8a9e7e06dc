#pragma once

#include "engine/reflect/Registry.h"
#include "scripthost/loaders/CodeLoader.h"
#include "support/EngineTest.h"

/// A C# test needs no C++: put a public static class X into X.cs anywhere under tests/scripts and mark its methods with
/// [Test]. Each runs in a process of its own, once interpreted and once compiled. `Assert` checks, and `TestHost` steps
/// frames. What a test needs from the native side is bound with AddScriptBindings, in a .cpp file beside it.
namespace Zeph::Testing {

using CodeLoader::CodeLoaderType;

/// Adds bindings that only the tests' scripts see. Call it from the initialiser of a constant.
bool AddScriptBindings(Engine::Registry::Bindings bindings);

/// The program's bindings and then the tests'.
void RegisterTestBindings(Engine::Registry& registry);

/// The assembly that holds all C# tests.
String TestAssemblyPath();

/// An engine that can run the tests' assembly.
class ScriptTest : public EngineTest {
public:
    /// The test that is running.
    static ScriptTest& Current();

    /// Makes a loader and configures its domain, as the entry component does.
    static std::unique_ptr<ICodeLoader> Load(CodeLoaderType type);

protected:
    ScriptTest();
    ~ScriptTest() override;
};

} // namespace Zeph::Testing
