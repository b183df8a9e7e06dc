/*
 * Shuffles a 256-entry permutation by the key, then keeps swapping its entries in Apply to produce
 * the keystream.
 */
#include "net/ciphers/Rc4Cipher.h"

#include "base/Error.h"

#include <numeric>

namespace Zeph {

Rc4Cipher::Rc4Cipher(const Bytes& key)
{
    if (key.empty())
        throw ArgumentError("The key is empty.");
    SetKey(key);
    SetKeySize(static_cast<int>(key.size()));

    std::iota(_permutation.begin(), _permutation.end(), 0);
    uint8_t j = 0;
    for (size_t i = 0; i < _permutation.size(); ++i) {
        // The sum wraps at 256 and a short key repeats. Key {1, 2} gives j = 1, then 3, as the
        // first swap left 0 in entry 1.
        j += _permutation[i] + key[i % key.size()];
        std::swap(_permutation[i], _permutation[j]);
    }
}

void Rc4Cipher::Apply(ByteSpan input, std::span<uint8_t> output)
{
    uint8_t i = 0;
    uint8_t j = 0;
    for (size_t k = 0; k < input.size(); ++k) {
        j += _permutation[++i];
        std::swap(_permutation[i], _permutation[j]);
        output[k] = input[k] ^ _permutation[static_cast<uint8_t>(_permutation[i] + _permutation[j])];
    }
}

} // namespace Zeph
