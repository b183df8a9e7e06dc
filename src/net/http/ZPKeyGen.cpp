/*
 * Supplies random bytes, the list of pre-shared keys, and the derivation that turns one of them
 * and a salt into a cipher's key and nonce.
 */
#include "net/http/ZPKeyGen.h"

#include "base/Crypto.h"
#include "base/Format.h"
#include "base/Hex.h"
#include "base/Numeric.h"
#include "base/Settings.h"
#include "base/Slice.h"
#include "core/helpers/GLobal.h"
#include "core/helpers/Util.h"

#include <algorithm>

namespace Zeph::ZPKeyGen {
namespace {

constexpr uint8_t InnerPad = 0x36;
constexpr uint8_t OuterPad = 0x5c;

std::vector<Bytes> ReadKeys()
{
    std::vector<Bytes> keys;
    for (const String& digits : Settings::GetList("httpKeys"))
        keys.push_back(Hex::Decode(digits));
    // Checked here once, so that later code can count on every index below PskCount and on the key
    // length.
    if (keys.size() != PskCount ||
        std::any_of(keys.begin(), keys.end(), [](const Bytes& key) { return key.size() != KeySize; }))
        throw InvalidOperationError(
            Format("The setting \"httpKeys\" must hold {0} keys of {1} bytes.", PskCount, KeySize));
    return keys;
}

} // namespace

Bytes Random(int bytes)
{
    if (bytes < 0)
        throw ArgumentOutOfRangeError("The number of bytes cannot be negative.");
    return Crypto::RandomBytes(bytes);
}

const Bytes& GetRandomPsk(uint8_t& defaultKeyIndex)
{
    // 256 is a multiple of 8, so the remainder favours no key.
    defaultKeyIndex = Random(1)[0] % PskCount;
    return GetDefaultKey(defaultKeyIndex);
}

const Bytes& GetDefaultKey(int index)
{
    // Read on the first call, under the lock of a static's initialization. If ReadKeys throws, the
    // next call tries again.
    static const std::vector<Bytes> keys = ReadKeys();
    return At(keys, index);
}

void Kdf(ByteSpan keyMat, ByteSpan salt, Bytes& key, Bytes& nonce)
{
    Bytes buffer = GLobal::ConnectByteArray(keyMat, salt);
    // Only the leading key bytes change; the salt behind them stays.
    Xor(InnerPad, keyMat, buffer);
    key = Util::GetMD5(buffer);
    // Starts from `keyMat` again, so this pad replaces the inner one rather than adding to it. The
    // nonce digests the finished key, which fixes the order.
    Xor(OuterPad, keyMat, buffer);
    nonce = Util::GetMD5(GLobal::ConnectByteArray(buffer, key));
}

void Xor(uint8_t b, ByteSpan input, std::span<uint8_t> output)
{
    std::transform(input.begin(), input.end(), Slice(output, 0, std::ssize(input)).begin(),
        [b](uint8_t byte) { return byte ^ b; });
}

} // namespace Zeph::ZPKeyGen
