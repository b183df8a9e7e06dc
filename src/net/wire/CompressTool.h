#pragma once

#include "base/Bytes.h"

/// The zlib streams of compressed frames. Both functions stop at `outputLen` bytes and return how many they produced.
/// Any thread.
namespace Zeph::CompressTool {

/// Throws InvalidDataError for a damaged stream.
int Uncompress(ByteSpan data, int offset, int len, std::span<uint8_t> outputBuff, int outputLen);
int Compress(ByteSpan inputData, int offset, int len, std::span<uint8_t> ouputBuff, int outputOffset, int outputLen);

} // namespace Zeph::CompressTool
