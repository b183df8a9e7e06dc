/*
 * Declares the function that enters the toast types in a registry.
 */
#pragma once

namespace Zeph::Engine {
class Registry;
}

namespace Zeph {

void RegisterToastBindings(Engine::Registry& registry);

} // namespace Zeph
