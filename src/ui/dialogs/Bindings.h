/*
 * Declares the registration of the dialogs and the `Alert` functions.
 */
#pragma once

namespace Zeph::Engine {
class Registry;
}

namespace Zeph {

void RegisterDialogBindings(Engine::Registry& registry);

} // namespace Zeph
