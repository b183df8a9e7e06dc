/*
 * Declares the one call that registers the rich-text types.
 */
#pragma once

namespace Zeph::Engine {
class Registry;
}

namespace Zeph {

void RegisterRichTextBindings(Engine::Registry& registry);

} // namespace Zeph
