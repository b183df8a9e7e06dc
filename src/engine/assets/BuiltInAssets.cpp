/*
 * Looks a path up among the registered providers and then in the built-in bundle, which is opened
 * by the first load that gets that far.
 */
#include "engine/assets/BuiltInAssets.h"

#include "base/File.h"
#include "base/Path.h"
#include "engine/assets/AssetBundle.h"
#include "engine/host/Application.h"
#include "engine/reflect/Registry.h"

namespace Zeph::Engine::BuiltInAssets {
namespace {

StringMap<std::function<Ref<Object>()>> providers;
Ref<AssetBundle> bundle;

} // namespace

void Add(const String& name, std::function<Ref<Object>()> provide)
{
    providers[name] = std::move(provide);
}

Ref<Object> Load(const ClassInfo& type, const String& path)
{
    if (const auto provider = providers.find(path); provider != providers.end()) {
        Ref<Object> asset = provider->second();
        // Null or an asset of another type does not end the search: the bundle may hold the path
        // too.
        if (asset && Registry::Global().ClassOf(*asset).IsA(type))
            return asset;
    }
    // While the file is missing, each such load looks for it again.
    if (!bundle) {
        const String file = Path::Combine(Application::ReadOnlyPath(), BundleFileName);
        bundle = File::Exists(file) ? AssetBundle::Open(file) : nullptr;
    }
    return bundle ? bundle->LoadByPath(path, type) : nullptr;
}

} // namespace Zeph::Engine::BuiltInAssets
