#pragma once

#include <span>

/// The sound output. Until one is opened, sources are silent and only keep time. Main thread only.
namespace Zeph::Engine::AudioDevice {

constexpr int LoopbackFrequency = 48000;

/// Opens the system's output and says whether there is one.
bool OpenDefault();

/// Opens a mono output that plays nothing by itself: `Render` takes its samples.
bool OpenLoopback();
void Render(std::span<float> samples);

bool IsOpen();

/// A muted device goes on playing, unheard. It starts muted.
void SetMuted(bool muted);

} // namespace Zeph::Engine::AudioDevice
