#pragma once

#include "base/Error.h"
#include "scripthost/loaders/ICodeLoader.h"

/// Makes the loader of each mode. Main thread.
namespace Zeph::CodeLoader {

enum class CodeLoaderType { None = 0, Interpreted = 1, Reflection = 2 };

/// Selects the form of GetErrorInfo's text and nothing else.
inline CodeLoaderType Type = CodeLoaderType::Interpreted;

/// Loads or finds the assembly, so its faults are thrown from here. The first call decides for the whole process
/// whether the runtime interprets or compiles.
std::unique_ptr<ICodeLoader> Create(CodeLoaderType type);

/// A text that shows a failure of script code.
String GetErrorInfo(const Error& e);

} // namespace Zeph::CodeLoader
