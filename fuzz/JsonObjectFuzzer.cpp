#include "base/Error.h"
#include "bindings/AllBindings.h"
#include "engine/reflect/Registry.h"
#include "scripthost/loaders/CodeLoader.h"
#include "scripthost/loaders/DllLoader.h"

#include <iostream>

using namespace Zeph;

namespace {

std::unique_ptr<ICodeLoader>& Loader()
{
    static std::unique_ptr<ICodeLoader> loader;
    return loader;
}

} // namespace

/// Compiled code reads faster than the interpreter, and reads alike.
extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    Engine::Registry::Global().Include(RegisterAllBindings);
    DllLoader::UseFile(ZEPH_FUZZ_SCRIPTS);
    try {
        Loader() = CodeLoader::Create(CodeLoader::CodeLoaderType::Reflection);
    } catch (const Error& error) {
        std::cerr << error.ToString().ToUtf8() << '\n';
        std::abort();
    }
    return 0;
}

/// The script catches the format errors that bad JSON must give; anything else that crosses is a fault.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const String text(std::string_view(reinterpret_cast<const char*>(data), size));
    try {
        Loader()->InvokeStaticMethodWithParam("JsonFuzz", "Read", {{text}});
    } catch (const Error& error) {
        std::cerr << error.ToString().ToUtf8() << '\n';
        std::abort();
    }
    return 0;
}
