/*
 * Declares the entry point that registers the interface's bindings.
 */
#pragma once

namespace Zeph::Engine {
class Registry;
}

namespace Zeph {

void RegisterUiBindings(Engine::Registry& registry);

} // namespace Zeph
