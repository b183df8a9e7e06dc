#pragma once

#include "base/Bytes.h"

/// The CRC-32 of zlib and PNG, as four bytes with the least significant first. Any thread.
namespace Zeph::ZPCrc32 {

void Calc(ByteSpan input, int inputOffset, std::span<uint8_t> output, int outputOffset, int len);
void Calc(ByteSpan input, std::span<uint8_t> output);
void UintToBytes(uint32_t n, std::span<uint8_t> bytes, int offset);

} // namespace Zeph::ZPCrc32
