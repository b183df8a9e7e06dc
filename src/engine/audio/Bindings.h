#pragma once

namespace Zeph::Engine {

class Registry;

/// Clips, sources and the listener, and the importer of sounds.
void RegisterAudioBindings(Registry& registry);

} // namespace Zeph::Engine
