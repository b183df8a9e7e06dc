#pragma once

#include "engine/assets/Asset.h"
#include "engine/reflect/ClassOf.h"

#include <functional>

/// The assets that are there before any bundle is opened, and that no update replaces: those that the engine makes
/// itself, and those in one bundle in the read-only directory. Main thread only.
namespace Zeph::Engine::BuiltInAssets {

constexpr StringView BundleFileName = u"BuiltIn.zbundle";

/// `provide` is asked at every load, so it keeps the asset if there is to be only one.
void Add(const String& name, std::function<Ref<Object>()> provide);

/// Null when there is none of that path and type.
Ref<Object> Load(const ClassInfo& type, const String& path);

template <class T>
Ref<T> Load(const String& path)
{
    return Load(ClassOf<T>(), path).template As<T>();
}

} // namespace Zeph::Engine::BuiltInAssets
