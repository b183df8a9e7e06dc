#pragma once

#include "engine/assets/Asset.h"
#include "engine/object/SceneObject.h"

namespace Zeph::Engine {

/// What a ".scene" file holds. Assets::LoadScene puts it on stage.
class SceneAsset : public Asset {
public:
    explicit SceneAsset(Ref<SceneObject> objects) : _objects(std::move(objects)) {}

    /// A template whose children are the scene's roots.
    const Ref<SceneObject>& Objects() const { return _objects; }

private:
    Ref<SceneObject> _objects;
};

} // namespace Zeph::Engine
