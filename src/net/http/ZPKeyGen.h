#pragma once

#include "base/Bytes.h"

/// The keys of the HTTP body envelope. The pre-shared ones are the setting "httpKeys" as it was when one was first
/// needed. Any thread.
namespace Zeph::ZPKeyGen {

constexpr int PskCount = 8;
constexpr int SaltSize = 16;
constexpr int KeySize = 16;

/// From a cryptographically secure source.
Bytes Random(int bytes);

const Bytes& GetRandomPsk(uint8_t& defaultKeyIndex);
/// Throws an index error when there is no such key.
const Bytes& GetDefaultKey(int index);

/// Derives a cipher's key and nonce with two MD5 digests. It borrows HMAC's pads but is not HMAC.
void Kdf(ByteSpan keyMat, ByteSpan salt, Bytes& key, Bytes& nonce);

void Xor(uint8_t b, ByteSpan input, std::span<uint8_t> output);

} // namespace Zeph::ZPKeyGen
