/*
 * Computes a checksum over a range or a whole buffer and writes it out through UintToBytes.
 */
#include "net/ciphers/ZPCrc32.h"

#include "base/Slice.h"
#include "base/Zlib.h"

namespace Zeph::ZPCrc32 {

void Calc(ByteSpan input, int inputOffset, std::span<uint8_t> output, int outputOffset, int len)
{
    UintToBytes(Zlib::Crc32(Slice(input, inputOffset, len)), output, outputOffset);
}

void Calc(ByteSpan input, std::span<uint8_t> output)
{
    UintToBytes(Zlib::Crc32(input), output, 0);
}

// Takes the low byte first: 0x11223344 becomes 44 33 22 11. Exactly four bytes from `offset` are
// written.
void UintToBytes(uint32_t n, std::span<uint8_t> bytes, int offset)
{
    for (uint8_t& byte : Slice(bytes, offset, sizeof n)) {
        byte = static_cast<uint8_t>(n);
        n >>= 8;
    }
}

} // namespace Zeph::ZPCrc32
