#pragma once

namespace Zeph::Engine {

class Registry;

/// The whole toolkit.
void RegisterCanvasBindings(Registry& registry);

/// Its parts, which that registers in this order.
void RegisterGraphicClasses(Registry& registry);
void RegisterLayoutClasses(Registry& registry);
void RegisterControlClasses(Registry& registry);

} // namespace Zeph::Engine
