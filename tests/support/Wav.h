#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Zeph::Testing {

/// The bytes of a mono 16-bit WAV file.
std::string WavFile(const std::vector<int16_t>& samples, int frequency);

/// A WAV file whose samples all have one level between 0 and 1, which makes gains easy to read off the output.
std::string LevelWavFile(float level, float seconds);

} // namespace Zeph::Testing
