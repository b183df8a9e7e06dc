#include "engine/assets/AssetImporters.h"

#include "base/Json.h"
#include "engine/assets/DataAsset.h"
#include "engine/reflect/Registry.h"

#include <deque>

namespace Zeph::Engine {

const ClassInfo& AssetImporter::Class() const
{
    return Registry::Global().Get(*Type);
}

namespace AssetImporters {
namespace {

std::deque<AssetImporter> importers;

} // namespace

void Add(AssetImporter importer)
{
    importers.push_back(std::move(importer));
}

Ref<Object> ImportFields(const Ref<Object>& asset, const AssetSource& source)
{
    source.ReadFields(asset, source.ReadJson());
    return asset;
}

const AssetImporter* Find(StringArg extension, const ClassInfo& type)
{
    for (const AssetImporter& importer : importers) {
        if (importer.Extension != extension)
            continue;
        // The class of a data asset is known only once its file has been read.
        if (importer.Class().IsA(type) || (*importer.Type == typeid(DataAsset) && type.IsA(importer.Class())))
            return &importer;
    }
    return nullptr;
}

} // namespace AssetImporters
} // namespace Zeph::Engine
