/*
 * Chooses the loader and the runtime mode for a loader type, and checks ahead of use that an
 * assembly has the entry class and the methods asked for. CheckStart starts the runtime but judges
 * the assembly by its metadata alone, and throws at the first thing that is missing.
 */
#include "scripthost/loaders/CodeLoader.h"

#include "base/Format.h"
#include "resources/paths/FileStrategy.h"
#include "scripthost/ScriptDomain.h"
#include "scripthost/loaders/ILRCodeLoader.h"
#include "scripthost/loaders/NoneCodeLoader.h"
#include "scripthost/loaders/ReflectionCodeLoader.h"
#include "scripthost/runtime/AssemblyMetadata.h"
#include "scripthost/runtime/ScriptRuntime.h"

namespace Zeph::CodeLoader {
namespace {

ScriptRuntime::Mode RuntimeModeOf(CodeLoaderType type)
{
    return type == CodeLoaderType::Interpreted ? ScriptRuntime::Mode::Interpreter : ScriptRuntime::Mode::Compiler;
}

} // namespace

std::unique_ptr<ICodeLoader> Create(CodeLoaderType type)
{
    switch (type) {
    case CodeLoaderType::None:
        return std::make_unique<NoneCodeLoader>();
    case CodeLoaderType::Interpreted:
        return std::make_unique<ILRCodeLoader>();
    case CodeLoaderType::Reflection:
        return std::make_unique<ReflectionCodeLoader>();
    }
    // Reached by a number cast to the enumeration that matches none of the cases.
    throw Error(Format("Unsupport codeloader type: {0}", static_cast<int>(type)));
}

void CheckStart(CodeLoaderType type, ByteSpan assembly, const String& className, const String& entryMethod,
    std::span<const String> methods)
{
    ScriptRuntime::Start(RuntimeModeOf(type));
    // Read rather than loaded: a domain of its own would load the call interface and the assembly a second time, and
    // raise the start's peak memory by megabytes.
    const Interop::AssemblyMetadata metadata(assembly);
    const String name = FileStrategy::HotFixDll();
    // The name is compared for this type only; the others go on with whatever assembly they are
    // given.
    if (type == CodeLoaderType::None && metadata.Name() != name)
        throw Error("Can't find assembly: " + name);
    // Zero means that there is no such type.
    const uint32_t found = metadata.FindType(className);
    if (!found)
        throw Error("Can't find the type: " + className);
    // The interpreter runs any constructor; the runtime's own creation only a public one.
    if (!metadata.CanCreate(found, type != CodeLoaderType::Interpreted))
        throw Error("The entry class " + className + " has no constructor without parameters that could create it.");
    const auto require = [&](const String& method) {
        if (!metadata.MayHaveMethod(found, method))
            throw Error(Format("Can't find method: {0}.{1}", className, method));
    };
    // An empty entry method means that there is none to check. The first test goes by name alone,
    // so that a method with parameters gets its own message instead of being called missing.
    if (!entryMethod.IsEmpty()) {
        require(entryMethod);
        if (!metadata.MayHaveMethod(found, entryMethod, 0))
            throw Error(Format("The entry method {0}.{1} must have no parameters.", className, entryMethod));
    }
    for (const String& method : methods)
        require(method);
}

void StartRuntimeInBackground(CodeLoaderType type)
{
    ScriptRuntime::StartInBackground(RuntimeModeOf(type));
}

void Prepare(CodeLoaderType type)
{
    // Does nothing once the interpreter's domain exists, so a repeated call does not prepare a
    // second one.
    if (type == CodeLoaderType::Interpreted && !ILRCodeLoader::AppDomain)
        ScriptDomain::PrepareInterpreted();
}

String GetErrorInfo(const Error& e)
{
    if (Type != CodeLoaderType::Interpreted)
        return e.ToString();
    // The script's stack follows the message directly, with nothing put between them; an error
    // that has no script part gives its message alone.
    return e.Script() ? e.Message() + e.Script()->Stack : e.Message();
}

} // namespace Zeph::CodeLoader
