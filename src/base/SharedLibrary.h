#pragma once

#include "base/String.h"

namespace Zeph {

/// A shared library that the program opens itself, so that it starts without the library and what the library brings,
/// and pays for them only when they are needed. It stays open until the process ends. Any thread.
class SharedLibrary {
public:
    /// Throws a file-not-found error that says why, when the library cannot be opened.
    explicit SharedLibrary(const char* fileName);

    /// The function of this name, which must have the type `Function` (a `decltype` of its declaration, which then
    /// needs no linking). Throws a not-supported error when this version of the library lacks it.
    template <typename Function>
    Function* Find(const char* name) const
    {
        return reinterpret_cast<Function*>(FindSymbol(name));
    }

private:
    void* FindSymbol(const char* name) const;

    String _fileName;
    void* _handle;
};

} // namespace Zeph

/// The function `name` of `library`, with the type of its declaration.
#define ZEPH_LIBRARY_FUNCTION(library, name) (library).Find<decltype(::name)>(#name)
