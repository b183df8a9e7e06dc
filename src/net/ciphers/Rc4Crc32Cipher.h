#pragma once

#include "core/helpers/GLobal.h"
#include "net/ciphers/Rc4Cipher.h"

namespace Zeph {

/// RC4 with a check value. Where that value goes is not settled with the servers, so it refuses to cipher anything.
class Rc4Crc32Cipher final : public StreamCipher {
public:
    Rc4Crc32Cipher(ByteSpan key, ByteSpan nonce) : _inner(GLobal::ConnectByteArray(key, nonce)) {}

    int GetCipherTextLen(int) const override { return 1; }

private:
    void Apply(ByteSpan, std::span<uint8_t>) override { ThrowNotImplemented(); }

    Rc4Cipher _inner;
};

} // namespace Zeph
