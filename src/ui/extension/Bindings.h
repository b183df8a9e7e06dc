/*
 * Declares the one entry point that registers the UI extension functions.
 */
#pragma once

namespace Zeph::Engine {
class Registry;
}

namespace Zeph {

void RegisterExtensionBindings(Engine::Registry& registry);

} // namespace Zeph
