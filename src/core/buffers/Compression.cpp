/*
 * Wraps the gzip container of Zlib, and turns texts into UTF-8, then gzip, then Base64.
 */
#include "core/buffers/Compression.h"

#include "base/Base64.h"
#include "base/Error.h"
#include "base/Zlib.h"

namespace Zeph::Compression {
namespace {

constexpr const char* NotImplemented = "The method or operation is not implemented.";

} // namespace

Bytes Compress(ByteSpan data)
{
    return Zlib::Compress(data, Zlib::Container::Gzip);
}

Bytes Decompress(ByteSpan data)
{
    return Zlib::Decompress(data, Zlib::Container::Gzip);
}

String CompressString(const String& str)
{
    // Compressed bytes need not form valid text, so Base64 turns them into characters a String can
    // hold.
    return Base64::Encode(Compress(ToUtf8Bytes(str)));
}

String DecompressString(const String& str)
{
    // Undoes the steps of CompressString in reverse order, so the two have to change together.
    return AsText(Decompress(Base64::Decode(str)));
}

void CompressFile(const String&, const String&)
{
    throw NotImplementedError(NotImplemented);
}

void DecompressFile(const String&, const String&)
{
    throw NotImplementedError(NotImplemented);
}

} // namespace Zeph::Compression
