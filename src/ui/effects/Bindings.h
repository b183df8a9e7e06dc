/*
 * Declares the registration of the mesh effects and their helpers.
 */
#pragma once

namespace Zeph::Engine {
class Registry;
}

namespace Zeph {

void RegisterMeshEffectBindings(Engine::Registry& registry);

} // namespace Zeph
