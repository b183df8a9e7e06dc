#pragma once

namespace Zeph {

namespace Engine {
class Registry;
}

/// Declares this folder's classes, after those of the folders that it uses.
void RegisterMapBindings(Engine::Registry& registry);

} // namespace Zeph
