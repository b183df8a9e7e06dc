#pragma once

#include "base/Bytes.h"

namespace Zeph::Engine {

/// Decoded sound: 16-bit samples, interleaved when there are two channels.
struct Sound {
    std::vector<int16_t> Samples;
    int Channels = 1;
    int Frequency = 44100;

    /// Takes a WAV or Ogg Vorbis file, mono or stereo. Throws InvalidDataError for anything else.
    static Sound Decode(ByteSpan file);

    double Seconds() const { return static_cast<double>(Samples.size()) / Channels / Frequency; }
};

} // namespace Zeph::Engine
