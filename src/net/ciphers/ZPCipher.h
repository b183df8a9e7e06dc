#pragma once

#include "net/ciphers/ICipher.h"

namespace Zeph {

namespace CipherType {
constexpr uint8_t None = 0;
/// Plain RC4, despite the name.
constexpr uint8_t Rc4_Crc32 = 1;
} // namespace CipherType

namespace ZPCipher {

/// Throws for a type that CipherType does not name. Any thread.
std::shared_ptr<ICipher> Create(uint8_t type, ByteSpan key, ByteSpan nonce);

} // namespace ZPCipher
} // namespace Zeph
