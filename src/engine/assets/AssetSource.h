#pragma once

#include "base/Bytes.h"
#include "base/JsonFwd.h"
#include "engine/assets/Asset.h"
#include "engine/reflect/ClassOf.h"

namespace Zeph::Engine {

class AssetBundle;

/// One file of a bundle, as an importer sees it. The bundle adds the file's name to whatever an importer throws.
class AssetSource {
public:
    AssetSource(AssetBundle& bundle, int entry, String fileName, Bytes data);

    /// Without folder and extension.
    String Name() const;
    const Bytes& Data() const { return _data; }
    String Text() const { return DecodeText(_data); }
    Json ReadJson() const;
    /// The import settings in the file "<name>.<extension>.meta"; an empty object when there is none.
    Json Meta() const;

    /// The same file imported as another type, such as the texture of a sprite.
    template <class T>
    Ref<T> As() const
    {
        return As(ClassOf<T>()).template As<T>();
    }

    /// What `{"asset": "path"}` or `{"builtin": "name"}` refers to; null for null. An asset is looked for in the open
    /// bundles; one that is not there is logged and gives null. A component stands for that of a template's root.
    Ref<Object> Resolve(const Json& reference, const ClassInfo& type) const;

    template <class T>
    Ref<T> Resolve(const Json& reference) const
    {
        return Resolve(reference, ClassOf<T>()).template As<T>();
    }

    /// Sets the saved fields of an object from a JSON object.
    void ReadFields(const Ref<Object>& object, const Json& fields) const;

private:
    Ref<Object> As(const ClassInfo& type) const;

    AssetBundle& _bundle;
    int _entry;
    String _fileName;
    Bytes _data;
};

} // namespace Zeph::Engine
