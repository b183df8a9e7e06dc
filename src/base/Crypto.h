#pragma once

#include "base/Bytes.h"

/// Digests and randomness. Any thread.
namespace Zeph::Crypto {

/// The 16 bytes of the digest.
Bytes Md5(ByteSpan data);
/// From a cryptographically secure source.
Bytes RandomBytes(size_t count);

} // namespace Zeph::Crypto
