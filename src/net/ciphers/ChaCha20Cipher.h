#pragma once

#include "net/ciphers/StreamCipher.h"

#include <array>

namespace Zeph {

/// ChaCha in the layout of RFC 8439 but, despite the name, with eight rounds. The block counter starts at 1, and every
/// call starts a new block.
class ChaCha20Cipher final : public StreamCipher {
public:
    /// Throws unless the key has 32 bytes and the nonce 12.
    ChaCha20Cipher(const std::optional<Bytes>& key, const std::optional<Bytes>& nonce);

private:
    void Apply(ByteSpan input, std::span<uint8_t> output) override;

    std::array<uint32_t, 16> _state = {};
};

} // namespace Zeph
