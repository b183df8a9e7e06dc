#pragma once

namespace Zeph {

namespace Engine {
class Registry;
}

/// The script host's own classes, and the engine's members that take script objects.
void RegisterScriptHostBindings(Engine::Registry& registry);

} // namespace Zeph
