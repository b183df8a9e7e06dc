/*
 * Declares the function that registers the particle types with a registry.
 */
#pragma once

namespace Zeph::Engine {

class Registry;

void RegisterParticleBindings(Registry& registry);

} // namespace Zeph::Engine
