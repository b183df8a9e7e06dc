#pragma once

#include "engine/object/Scene.h"

/// What concerns all assets, whichever bundle they came from. Main thread only.
namespace Zeph::Engine::Assets {

/// Loads the scene of that path from an open bundle or the built-in assets. Throws when there is none, or when it is
/// malformed, before anything on stage is destroyed.
void LoadScene(const String& path, LoadSceneMode mode = LoadSceneMode::Single);

/// Ends the loaded assets and templates that nothing refers to any more.
void UnloadUnused();

} // namespace Zeph::Engine::Assets
