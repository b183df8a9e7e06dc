#pragma once

#include "base/Bytes.h"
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

/// Throws, with the texts that the start would meet, what would stop a game from starting from `assembly` with a loader
/// of this type: bytes that are not a loadable assembly, an entry class that cannot be created without arguments, an
/// entry method that takes parameters (unless `entryMethod` is empty), or an entry class without one of the `methods`
/// that the start looks up. Reads the assembly's metadata only: it runs no script code and leaves nothing loaded. A
/// method that only a base class of another library than the core one could bring is left for the start to find. Like
/// Create, it decides how the runtime runs code.
void CheckStart(CodeLoaderType type, ByteSpan assembly, const String& className, const String& entryMethod,
    std::span<const String> methods);

/// Starts the runtime that a loader of this type needs on a thread of its own, so that it may be ready when `Create`
/// or `CheckStart` asks for it.
void StartRuntimeInBackground(CodeLoaderType type);

/// Does now what `Create` would spend time on before it can load the assembly: for the interpreter, the domain with
/// the call interface.
void Prepare(CodeLoaderType type);

/// A text that shows a failure of script code.
String GetErrorInfo(const Error& e);

} // namespace Zeph::CodeLoader
