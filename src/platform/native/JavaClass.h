#pragma once

#include "base/String.h"

#include <optional>

namespace Zeph {

/// A class of the Android app, whose static methods can be called. A Java exception, a missing class or method among
/// them, becomes an error with its text. Needs `ZephAttachJava`. Main thread only.
class JavaClass {
public:
    /// Such as "com.zephworks.MyPlatform".
    explicit JavaClass(const String& name);
    ~JavaClass();
    JavaClass(const JavaClass&) = delete;
    JavaClass& operator=(const JavaClass&) = delete;

    /// For methods that return a String, which may be null.
    std::optional<String> Call(const String& method) const;
    std::optional<String> Call(const String& method, const String& argument) const;
    std::optional<String> Call(const String& method, int argument) const;

    void CallVoid(const String& method, const String& argument) const;

private:
    /// A global reference.
    void* _class;
};

/// The height, in pixels, of the part of the Android window that the keyboard leaves visible.
int AndroidVisibleHeight();

} // namespace Zeph
