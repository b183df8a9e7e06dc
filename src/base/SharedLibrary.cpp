/*
 * Opens a library with dlopen and looks up its symbols on demand; the handle is never closed, so
 * pointers found through it stay valid.
 */
#include "base/SharedLibrary.h"

#include "base/Error.h"

#include <dlfcn.h>

namespace Zeph {

SharedLibrary::SharedLibrary(const char* fileName)
    : _fileName(fileName), _handle(dlopen(fileName, RTLD_LAZY | RTLD_LOCAL))
{
    if (!_handle)
        throw FileNotFoundError(String("Could not open ") + fileName + ": " + dlerror());
}

void* SharedLibrary::FindSymbol(const char* name) const
{
    void* symbol = dlsym(_handle, name);
    if (!symbol)
        throw NotSupportedError(_fileName + " has no " + name + ".");
    return symbol;
}

} // namespace Zeph
