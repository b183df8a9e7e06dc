#pragma once

#include "base/Bytes.h"

/// Gzip of bytes, and of texts carried as Base64. Any thread.
namespace Zeph::Compression {

Bytes Compress(ByteSpan data);
/// Throws for data that is not a whole gzip stream.
Bytes Decompress(ByteSpan data);

String CompressString(const String& str);
String DecompressString(const String& str);

/// Both always throw NotImplementedError.
[[noreturn]] void CompressFile(const String& sourceFile, const String& destinationFile);
[[noreturn]] void DecompressFile(const String& sourceFile, const String& destinationFile);

} // namespace Zeph::Compression
