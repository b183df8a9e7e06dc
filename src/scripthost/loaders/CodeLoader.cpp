#include "scripthost/loaders/CodeLoader.h"

#include "base/Format.h"
#include "scripthost/loaders/ILRCodeLoader.h"
#include "scripthost/loaders/NoneCodeLoader.h"
#include "scripthost/loaders/ReflectionCodeLoader.h"

namespace Zeph::CodeLoader {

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

String GetErrorInfo(const Error& e)
{
    if (Type != CodeLoaderType::Interpreted)
        return e.ToString();
    return e.Script() ? e.Message() + e.Script()->Stack : e.Message();
}

} // namespace Zeph::CodeLoader
