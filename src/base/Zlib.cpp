/*
 * Wraps zlib for data that is wholly in memory. Compress and Decompress set up a stream for each
 * call and free it on every way out, while DecompressInto reuses one inflater per thread. These
 * three pass their input through StreamOver, which refuses sizes that the stream's counters are
 * not meant to take.
 */
#include "base/Zlib.h"

#include "base/Error.h"
#include "base/Format.h"

#include <memory>

#define ZLIB_CONST
#include <zlib.h>

namespace Zeph::Zlib {
namespace {

constexpr int DefaultMemoryLevel = 8;

int WindowBits(Container container)
{
    // zlib reads 16 added to the window bits as a request for the gzip wrapper: 15 means RFC 1950,
    // 31 means gzip.
    return container == Container::Gzip ? MAX_WBITS + 16 : MAX_WBITS;
}

z_stream StreamOver(ByteSpan data)
{
    if (data.size() > INT32_MAX)
        throw ArgumentOutOfRangeError("Too much data for one deflate stream.");
    return {.next_in = data.data(), .avail_in = static_cast<uInt>(data.size())};
}

bool AtGzipMember(const z_stream& stream)
{
    // A rest shorter than two bytes cannot match, so it counts as bytes after the stream.
    return AsText({stream.next_in, stream.avail_in}).starts_with("\x1F\x8B");
}

class Inflater {
public:
    Inflater()
    {
        if (inflateInit(&Stream) != Z_OK)
            throw std::bad_alloc();
    }
    ~Inflater() { inflateEnd(&Stream); }
    // zlib's state points back to its z_stream, so a copy would not work, and both destructors
    // would free one state.
    Inflater(const Inflater&) = delete;
    Inflater& operator=(const Inflater&) = delete;

    z_stream Stream = {};
};

} // namespace

Bytes Compress(ByteSpan data, Container container)
{
    z_stream stream = StreamOver(data);
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, WindowBits(container), DefaultMemoryLevel,
            Z_DEFAULT_STRATEGY) != Z_OK)
        throw std::bad_alloc();
    // Declared after the stream, so it ends the stream first, also when allocating the output
    // throws.
    const std::unique_ptr<z_stream, decltype(&deflateEnd)> owner(&stream, deflateEnd);

    // With room for the worst case, one call finishes the stream.
    Bytes output(deflateBound(&stream, data.size()));
    stream.next_out = output.data();
    stream.avail_out = static_cast<uInt>(output.size());
    deflate(&stream, Z_FINISH);
    output.resize(stream.total_out);
    return output;
}

Bytes Decompress(ByteSpan data, Container container, size_t maxSize)
{
    z_stream stream = StreamOver(data);
    if (inflateInit2(&stream, WindowBits(container)) != Z_OK)
        throw std::bad_alloc();
    const std::unique_ptr<z_stream, decltype(&inflateEnd)> owner(&stream, inflateEnd);

    Bytes output;
    while (true) {
        uint8_t chunk[1 << 14];
        stream.next_out = chunk;
        stream.avail_out = sizeof chunk;
        const int result = inflate(&stream, Z_NO_FLUSH);
        // Input that is cut off brings inflate to a call without progress. That gives Z_BUF_ERROR
        // and no message, hence "it ends early".
        if (result != Z_OK && result != Z_STREAM_END)
            throw InvalidDataError(String("Corrupt compressed data: ") + (stream.msg ? stream.msg : "it ends early"));
        output.insert(output.end(), chunk, stream.next_out);
        // Checked after each chunk, so the output passes the limit by at most 16384 bytes before
        // this throws. Exactly maxSize bytes are accepted.
        if (output.size() > maxSize)
            throw InvalidDataError(Format("The compressed data holds more than {0} bytes.", maxSize));
        if (result == Z_STREAM_END) {
            if (container != Container::Gzip || !AtGzipMember(stream))
                return output;
            // The reset keeps next_in and avail_in, so the next member continues where this one
            // ended. Its bytes are appended and count towards the same maxSize.
            inflateReset(&stream);
        }
    }
}

size_t DecompressInto(ByteSpan data, std::span<uint8_t> output)
{
    if (output.empty())
        return 0;
    thread_local Inflater inflater;
    z_stream& stream = inflater.Stream;
    // Clears what the thread's previous call left, even one that threw, and sets total_out back to
    // zero for the result below.
    inflateReset(&stream);
    stream.next_in = data.data();
    stream.avail_in = StreamOver(data).avail_in;
    stream.next_out = output.data();
    stream.avail_out = static_cast<uInt>(std::min<size_t>(output.size(), INT32_MAX));
    const int result = inflate(&stream, Z_FINISH);
    // Under Z_FINISH, Z_BUF_ERROR means that the input or the output ran out before the stream's
    // end, which is a normal result here.
    if (result != Z_STREAM_END && result != Z_BUF_ERROR)
        throw InvalidDataError(String("Corrupt compressed data: ") + (stream.msg ? stream.msg : zError(result)));
    return stream.total_out;
}

uint32_t Crc32(ByteSpan data)
{
    return static_cast<uint32_t>(crc32_z(0, data.data(), data.size()));
}

} // namespace Zeph::Zlib
