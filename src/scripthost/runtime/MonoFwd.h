#pragma once

#include <stddef.h> // NOLINT(modernize-deprecated-headers): for the unqualified ptrdiff_t

// The runtime's opaque types, so that no header needs the runtime's own.
// NOLINTBEGIN(bugprone-reserved-identifier)
using MonoClass = struct _MonoClass;
using MonoClassField = struct _MonoClassField;
using MonoDomain = struct _MonoDomain;
using MonoImage = struct _MonoImage;
using MonoMethod = struct _MonoMethod;
using MonoObject = struct _MonoObject;
// NOLINTEND(bugprone-reserved-identifier)
