#pragma once

#include "base/JsonFwd.h"
#include "engine/object/Component.h"

namespace Zeph::Engine {

class AssetSource;

/// Builds a template from the JSON of a ".prefab" or ".scene" file; docs/bundles.md describes both. An error names
/// the object, the component and the field, and leaves nothing behind. Main thread only.
class TemplateReader {
public:
    static Ref<SceneObject> Read(const AssetSource& source, const Json& root);

    /// Destroys the templates that nothing outside themselves refers to any more.
    static void DestroyUnused();

private:
    /// A component whose fields wait until everything that they may refer to exists.
    struct Unfilled {
        Ref<Component> Target;
        const Json* Fields;
        String Place;
    };

    TemplateReader(const AssetSource& source, SceneObject& root) : _source(source), _root(root) {}

    void Build(SceneObject& object, const Json& node, const String& place);
    void AddComponents(SceneObject& object, const Json& components, const String& place);
    void AddChildren(SceneObject& object, const Json& children, const String& place);
    void Fill();
    Ref<Object> Resolve(const Json& reference, const ClassInfo& type) const;

    const AssetSource& _source;
    SceneObject& _root;
    std::vector<Unfilled> _unfilled;
};

} // namespace Zeph::Engine
