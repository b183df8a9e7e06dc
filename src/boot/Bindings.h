/*
 * Declares the function that registers the boot classes for scripts.
 */
#pragma once

namespace Zeph::Engine {
class Registry;
}

namespace Zeph {

void RegisterBootBindings(Engine::Registry& registry);

} // namespace Zeph
