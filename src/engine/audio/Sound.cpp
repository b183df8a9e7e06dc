#include "engine/audio/Sound.h"

#include "base/Error.h"

#include <SDL_audio.h>
#include <cstring>
#include <memory>

#define STB_VORBIS_HEADER_ONLY
#include <stb/stb_vorbis.h>

namespace Zeph::Engine {
namespace {

Sound EmptySound(int channels, int frequency)
{
    if (channels < 1 || channels > 2 || frequency <= 0)
        throw InvalidDataError("A sound must be mono or stereo and have a sample rate.");
    return {{}, channels, frequency};
}

uint32_t ReadLittleEndian32(const uint8_t* bytes)
{
    return bytes[0] | uint32_t{bytes[1]} << 8 | uint32_t{bytes[2]} << 16 | uint32_t{bytes[3]} << 24;
}

/// The file with its first chunk that claims more bytes than follow cut down to what does follow, or nothing when every
/// chunk fits. The reader would otherwise reserve what a chunk claims, up to 4 GiB for a file of a few bytes; and a
/// writer that streams leaves the length of its last chunk unknown, so such a file still plays what it holds.
std::optional<Bytes> FitChunks(ByteSpan file)
{
    constexpr size_t HeaderSize = 12, ChunkHeaderSize = 8;
    if (file.size() < HeaderSize || AsText(file.first(4)) != "RIFF" || AsText(file.subspan(8, 4)) != "WAVE")
        return std::nullopt;
    for (size_t at = HeaderSize; file.size() - at >= ChunkHeaderSize;) {
        const size_t length = ReadLittleEndian32(&file[at + 4]);
        const size_t rest = file.size() - at - ChunkHeaderSize;
        if (length > rest) {
            Bytes fitted(file.begin(), file.end());
            for (int i = 0; i < 4; ++i)
                fitted[at + 4 + i] = static_cast<uint8_t>(rest >> (8 * i));
            return fitted;
        }
        at += ChunkHeaderSize + length + (length & 1);
        if (at > file.size())
            break;
    }
    return std::nullopt;
}

Sound DecodeWav(ByteSpan file)
{
    const std::optional<Bytes> fitted = FitChunks(file);
    if (fitted)
        file = *fitted;
    SDL_AudioSpec format{};
    uint8_t* data = nullptr;
    uint32_t length = 0;
    if (!SDL_LoadWAV_RW(SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())), 1, &format, &data, &length))
        throw InvalidDataError(String("Not a valid WAV file: ") + SDL_GetError());
    const std::unique_ptr<uint8_t, decltype(&SDL_FreeWAV)> owner(data, SDL_FreeWAV);

    Sound sound = EmptySound(format.channels, format.freq);
    SDL_AudioCVT conversion{};
    if (SDL_BuildAudioCVT(
            &conversion, format.format, format.channels, format.freq, AUDIO_S16SYS, format.channels, format.freq) < 0)
        throw InvalidDataError(String("Unsupported WAV format: ") + SDL_GetError());
    if (length == 0)
        return sound;

    // The conversion works in place and needs room for its widest step.
    sound.Samples.resize(size_t{length} * conversion.len_mult / sizeof(int16_t) + 1);
    conversion.buf = static_cast<uint8_t*>(std::memcpy(sound.Samples.data(), data, length));
    conversion.len = static_cast<int>(length);
    SDL_ConvertAudio(&conversion);
    sound.Samples.resize(conversion.len_cvt / sizeof(int16_t));
    sound.Samples.shrink_to_fit();
    return sound;
}

Sound DecodeOgg(ByteSpan file)
{
    int error = 0;
    const std::unique_ptr<stb_vorbis, decltype(&stb_vorbis_close)> decoder(
        stb_vorbis_open_memory(file.data(), static_cast<int>(file.size()), &error, nullptr), stb_vorbis_close);
    if (!decoder)
        throw InvalidDataError("Not a valid Ogg Vorbis file.");

    const stb_vorbis_info info = stb_vorbis_get_info(decoder.get());
    Sound sound = EmptySound(info.channels, static_cast<int>(info.sample_rate));
    int16_t chunk[4096];
    while (const int frames =
               stb_vorbis_get_samples_short_interleaved(decoder.get(), sound.Channels, chunk, std::size(chunk)))
        sound.Samples.insert(sound.Samples.end(), chunk, chunk + std::ptrdiff_t{frames} * sound.Channels);
    return sound;
}

} // namespace

Sound Sound::Decode(ByteSpan file)
{
    Sound sound = AsText(file).starts_with("OggS") ? DecodeOgg(file) : DecodeWav(file);
    if (sound.Samples.empty())
        throw InvalidDataError("The sound has no samples.");
    return sound;
}

} // namespace Zeph::Engine
