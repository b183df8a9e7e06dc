/*
 * Declares the registration of the pointer widgets, with Registry merely forward-declared.
 */
#pragma once

namespace Zeph::Engine {
class Registry;
}

namespace Zeph {

void RegisterPointerWidgetBindings(Engine::Registry& registry);

} // namespace Zeph
