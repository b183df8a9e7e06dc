#pragma once

/// The surface that the game is drawn on, in pixels. The host sets it. Main thread.
namespace Zeph::Engine::Screen {

int Width();
int Height();
void SetSize(int width, int height);

float Dpi();
void SetDpi(float dpi);

/// What the game asks of the host.
inline bool NeverSleep = false;
inline int VSyncCount = 1;

} // namespace Zeph::Engine::Screen
