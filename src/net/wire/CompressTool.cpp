#include "net/wire/CompressTool.h"

#include "base/Slice.h"
#include "base/Zlib.h"

#include <algorithm>

namespace Zeph::CompressTool {

int Uncompress(ByteSpan data, int offset, int len, std::span<uint8_t> outputBuff, int outputLen)
{
    return static_cast<int>(Zlib::DecompressInto(Slice(data, offset, len), Slice(outputBuff, 0, outputLen)));
}

int Compress(ByteSpan inputData, int offset, int len, std::span<uint8_t> ouputBuff, int outputOffset, int outputLen)
{
    const std::span<uint8_t> output = Slice(ouputBuff, outputOffset, outputLen);
    const Bytes stream = Zlib::Compress(Slice(inputData, offset, len), Zlib::Container::Zlib);
    const size_t count = std::min(stream.size(), output.size());
    std::copy_n(stream.begin(), count, output.begin());
    return static_cast<int>(count);
}

} // namespace Zeph::CompressTool
