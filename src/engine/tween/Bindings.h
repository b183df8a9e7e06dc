/*
 * Declares the function that makes tweens available through the registry.
 */
#pragma once

namespace Zeph::Engine {

class Registry;

void RegisterTweenBindings(Registry& registry);

} // namespace Zeph::Engine
