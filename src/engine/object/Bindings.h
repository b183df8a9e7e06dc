#pragma once

namespace Zeph::Engine {

class Registry;

/// The value types, the object model, the clock, the log and the application. All other bindings build on these.
void RegisterObjectBindings(Registry& registry);

} // namespace Zeph::Engine
