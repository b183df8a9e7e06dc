#pragma once

#include <string>

namespace Zeph::Engine {
class Registry;
}

namespace Zeph::Interop {

/// The C# source of the call interface for everything in `registry`. Throws an invalid-operation error that names
/// every member that cannot cross.
std::string WriteApi(const Engine::Registry& registry);

/// Writes the source for `bindings` to `path` and returns a process's exit status; a failure goes to standard error. An
/// up-to-date file is left untouched, so that the build does not compile it again.
int WriteApiFile(void (*bindings)(Engine::Registry&), const std::string& path);

} // namespace Zeph::Interop
