#include "support/Wav.h"

namespace Zeph::Testing {
namespace {

std::string LittleEndian(size_t value, int size)
{
    std::string bytes;
    for (int i = 0; i < size; ++i)
        bytes += static_cast<char>(value >> (8 * i));
    return bytes;
}

std::string Chunk(const char* id, const std::string& content)
{
    return id + LittleEndian(content.size(), 4) + content;
}

} // namespace

std::string WavFile(const std::vector<int16_t>& samples, int frequency)
{
    const std::string format = LittleEndian(1, 2) + LittleEndian(1, 2) + LittleEndian(frequency, 4) +
        LittleEndian(frequency * sizeof(int16_t), 4) + LittleEndian(sizeof(int16_t), 2) + LittleEndian(16, 2);
    std::string data;
    for (const int16_t sample : samples)
        data += LittleEndian(static_cast<uint16_t>(sample), 2);
    return Chunk("RIFF", "WAVE" + Chunk("fmt ", format) + Chunk("data", data));
}

std::string LevelWavFile(float level, float seconds)
{
    constexpr int Frequency = 8000;
    return WavFile(
        std::vector(static_cast<size_t>(seconds * Frequency), static_cast<int16_t>(level * INT16_MAX)), Frequency);
}

} // namespace Zeph::Testing
