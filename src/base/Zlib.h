#pragma once

#include "base/Bytes.h"

/// Deflate streams in memory. Any thread.
namespace Zeph::Zlib {

/// What surrounds the deflated data: RFC 1952 or RFC 1950.
enum class Container { Gzip, Zlib };

Bytes Compress(ByteSpan data, Container container);

/// Throws InvalidDataError for a damaged or truncated stream, and for one that holds more than `maxSize` bytes. Bytes
/// after the stream are ignored, unless they start a further gzip member.
Bytes Decompress(ByteSpan data, Container container, size_t maxSize = INT32_MAX);

/// Inflates an RFC 1950 stream until it ends, `data` runs out or `output` is full, and returns the number of bytes
/// produced. Throws InvalidDataError for a damaged stream. Allocates only at a thread's first calls.
size_t DecompressInto(ByteSpan data, std::span<uint8_t> output);

uint32_t Crc32(ByteSpan data);

} // namespace Zeph::Zlib
