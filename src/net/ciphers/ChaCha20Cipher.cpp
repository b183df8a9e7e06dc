/*
 * Enciphers by XOR with a keystream cut from 64-byte ChaCha blocks. The constructor fills the
 * 16-word state, and Apply draws blocks from it through NextBlock, which advances the counter in
 * that state. Two ends therefore agree only if they make the same calls with the same lengths.
 */
#include "net/ciphers/ChaCha20Cipher.h"

#include "base/Error.h"
#include "base/Format.h"

#include <bit>

namespace Zeph {
namespace {

using Block = std::array<uint32_t, 16>;

constexpr int DoubleRounds = 4;
constexpr size_t KeyWord = 4;
constexpr size_t CounterWord = 12;
constexpr size_t NonceWord = 13;

// ORs the bytes in, so the words must still be zero. Byte 5 lands in bits 8 to 15 of word
// `firstWord` + 1.
void LoadLittleEndian(Block& state, size_t firstWord, ByteSpan bytes)
{
    for (size_t i = 0; i < bytes.size(); ++i)
        state[firstWord + i / 4] |= uint32_t{bytes[i]} << (i % 4 * 8);
}

void QuarterRound(uint32_t& a, uint32_t& b, uint32_t& c, uint32_t& d)
{
    d = std::rotl(d ^ (a += b), 16);
    b = std::rotl(b ^ (c += d), 12);
    d = std::rotl(d ^ (a += b), 8);
    b = std::rotl(b ^ (c += d), 7);
}

Block NextBlock(Block& state)
{
    // The rounds work on a copy, because the untouched state is added back afterwards and serves
    // the next block.
    Block x = state;
    for (int round = 0; round < DoubleRounds; ++round) {
        for (size_t i = 0; i < 4; ++i)
            QuarterRound(x[i], x[4 + i], x[8 + i], x[12 + i]);
        for (size_t i = 0; i < 4; ++i)
            QuarterRound(x[i], x[4 + (i + 1) % 4], x[8 + (i + 2) % 4], x[12 + (i + 3) % 4]);
    }
    for (size_t i = 0; i < x.size(); ++i)
        x[i] += state[i];
    // A counter that wraps to 0 carries into the first nonce word, so the blocks do not start
    // over.
    if (++state[CounterWord] == 0)
        ++state[NonceWord];
    return x;
}

} // namespace

ChaCha20Cipher::ChaCha20Cipher(const std::optional<Bytes>& key, const std::optional<Bytes>& nonce)
{
    if (!key)
        throw ArgumentNullError("Key is null");
    if (key->size() != 32)
        throw ArgumentError("Key length must be 32. Actual:" + ToString(key->size()));
    if (!nonce)
        throw ArgumentNullError("Nonce is null");
    if (nonce->size() != 12)
        throw ArgumentError("Nonce length must be 12. Actual: " + ToString(nonce->size()));

    LoadLittleEndian(_state, 0, AsBytes("expand 32-byte k"));
    LoadLittleEndian(_state, KeyWord, *key);
    _state[CounterWord] = 1;
    LoadLittleEndian(_state, NonceWord, *nonce);
}

void ChaCha20Cipher::Apply(ByteSpan input, std::span<uint8_t> output)
{
    Block keystream = {};
    for (size_t k = 0; k < input.size(); ++k) {
        const size_t place = k % sizeof keystream;
        if (place == 0)
            keystream = NextBlock(_state);
        // Words are read out least significant byte first: k = 70 is place 6, which is word 1
        // shifted right by 16.
        output[k] = input[k] ^ static_cast<uint8_t>(keystream[place / 4] >> (place % 4 * 8));
    }
}

} // namespace Zeph
