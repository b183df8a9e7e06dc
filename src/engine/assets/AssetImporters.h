#pragma once

#include "engine/assets/AssetSource.h"

#include <functional>

namespace Zeph::Engine {

/// Makes assets of one class out of the files with one extension.
struct AssetImporter {
    using Function = std::function<Ref<Object>(const AssetSource&)>;

    /// In lower case, with its dot.
    String Extension;
    const std::type_info* Type;
    Function Import;

    const ClassInfo& Class() const;
};

/// Which files give which assets. Each folder adds its importers with its bindings. A file may have several, of which
/// the first added is its main one. Main thread only.
namespace AssetImporters {

void Add(AssetImporter importer);

template <class T>
void Add(std::initializer_list<const char*> extensions, const AssetImporter::Function& import)
{
    for (const char* extension : extensions)
        Add({extension, &typeid(T), import});
}

/// Fills a new asset from a file that is a JSON object of its saved fields.
Ref<Object> ImportFields(const Ref<Object>& asset, const AssetSource& source);

template <class T>
void AddJson(const char* extension)
{
    Add<T>({extension}, [](const AssetSource& source) { return ImportFields(New<T>(), source); });
}

/// The first importer of that extension which may give a `type`; null when there is none.
const AssetImporter* Find(StringArg extension, const ClassInfo& type);

} // namespace AssetImporters
} // namespace Zeph::Engine
