/*
 * Declares the function that enters the translation types into a registry.
 */
#pragma once

namespace Zeph::Engine {
class Registry;
}

namespace Zeph::I18n {

void RegisterI18nBindings(Engine::Registry& registry);

} // namespace Zeph::I18n
