/*
 * Declares the function that enters the text components in a registry.
 */
#pragma once

namespace Zeph::Engine {
class Registry;
}

namespace Zeph {

void RegisterTextWidgetBindings(Engine::Registry& registry);

} // namespace Zeph
