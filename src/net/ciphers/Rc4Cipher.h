#pragma once

#include "net/ciphers/StreamCipher.h"

#include <array>

namespace Zeph {

/// RC4 for the first call. Later calls restart the two counters on the permutation as it was left, so they do not
/// continue the keystream.
class Rc4Cipher final : public StreamCipher {
public:
    /// Throws for an empty key.
    explicit Rc4Cipher(const Bytes& key);

private:
    void Apply(ByteSpan input, std::span<uint8_t> output) override;

    std::array<uint8_t, 256> _permutation;
};

} // namespace Zeph
