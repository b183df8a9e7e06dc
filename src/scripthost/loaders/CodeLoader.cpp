#include "scripthost/loaders/CodeLoader.h"

#include "base/Format.h"
#include "resources/paths/FileStrategy.h"
#include "scripthost/ScriptDomain.h"
#include "scripthost/loaders/ILRCodeLoader.h"
#include "scripthost/loaders/NoneCodeLoader.h"
#include "scripthost/loaders/ReflectionCodeLoader.h"
#include "scripthost/runtime/Mono.h"
#include "scripthost/runtime/ScriptRuntime.h"

namespace Zeph::CodeLoader {
namespace {

/// By name alone, inherited ones included: the loaders differ in what else they ask.
bool HasMethod(MonoClass* type, const String& name)
{
    const std::string utf8 = name.ToUtf8();
    for (; type; type = mono_class_get_parent(type)) {
        if (mono_class_get_method_from_name(type, utf8.c_str(), -1))
            return true;
    }
    return false;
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
    throw Error(Format("Unsupport codeloader type: {0}", static_cast<int>(type)));
}

void CheckStart(CodeLoaderType type, ByteSpan assembly, const String& className, std::span<const String> methods)
{
    ScriptRuntime::Start(
        type == CodeLoaderType::Interpreted ? ScriptRuntime::Mode::Interpreter : ScriptRuntime::Mode::Compiler);
    // A domain of its own, dropped on return, so that the game's loader then loads the assembly as if for the first
    // time.
    const std::shared_ptr<ScriptDomain> domain = ScriptDomain::CreateInterpreted();
    domain->LoadAssembly(assembly);
    const Interop::Scope scope(domain->Core());
    const String name = FileStrategy::HotFixDll();
    if (type == CodeLoaderType::None && mono_image_get_name(domain->Assembly()) != name.ToUtf8())
        throw Error("Can't find assembly: " + name);
    MonoClass* found = AssemblyCodeLoader::FindClass(domain->Assembly(), className);
    if (!found)
        throw Error("Can't find the type: " + className);
    for (const String& method : methods) {
        if (!HasMethod(found, method))
            throw Error(Format("Can't find method: {0}.{1}", className, method));
    }
}

String GetErrorInfo(const Error& e)
{
    if (Type != CodeLoaderType::Interpreted)
        return e.ToString();
    return e.Script() ? e.Message() + e.Script()->Stack : e.Message();
}

} // namespace Zeph::CodeLoader
