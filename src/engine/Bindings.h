#pragma once

namespace Zeph::Engine {

class Registry;

/// The whole engine.
void RegisterEngineBindings(Registry& registry);

} // namespace Zeph::Engine
