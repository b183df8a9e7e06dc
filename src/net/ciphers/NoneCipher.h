#pragma once

#include "net/ciphers/StreamCipher.h"

namespace Zeph {

/// Leaves the output alone, so it is the identity only in place. Deciphering a range is not implemented.
class NoneCipher final : public StreamCipher {
public:
    using StreamCipher::Decrypt;
    using StreamCipher::Encrypt;

    void Encrypt(ByteSpan, int, std::span<uint8_t>, int, int) override {}
    void Decrypt(ByteSpan, int, std::span<uint8_t>, int, int) override { ThrowNotImplemented(); }

private:
    void Apply(ByteSpan, std::span<uint8_t>) override {}
};

} // namespace Zeph
