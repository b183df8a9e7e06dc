#pragma once

namespace Zeph::Engine {

class Registry;

/// The asset classes, and the importers of templates, scenes, data assets and texts.
void RegisterAssetBindings(Registry& registry);

} // namespace Zeph::Engine
