#pragma once

namespace Zeph {

namespace Engine {
class Registry;
}

/// Declares this folder's classes, after those of the folders that it uses.
void RegisterResourcesBindings(Engine::Registry& registry);

} // namespace Zeph
