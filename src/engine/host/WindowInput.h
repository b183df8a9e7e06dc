#pragma once

struct SDL_Window;
union SDL_Event;

namespace Zeph::Engine {

/// Posts a mouse, touch or keyboard event of `window` to `Input`; any other event is ignored.
void PostWindowInput(const SDL_Event& event, SDL_Window* window);

} // namespace Zeph::Engine
