#pragma once

#include "base/Bytes.h"

/// The repeating-key XOR of socket payloads, and the choice of its key. Only the low byte of a key's character counts.
/// Any thread.
namespace Zeph::Codec {

/// While a socket has a uid key, what it sends is enciphered with a key made from that and its version, "a.b.c".
void SetUidKey(int socketIndex, const String& uidKey);
void RemoveUidKey(int socketIndex);
void SetVersion(int socketIndex, const String& version);
void RemoveVersion(int socketIndex);
void Clear();

/// The key for what the socket sends. Throws for an empty uid key, and for one without a well-formed version.
String GetUidKey(int socketIndex);
/// The default key: the setting "codecKey" as it was at the first call.
const String& GetZephKey();

/// Writes the Base64 text of the enciphered range to `output` from `startPos`, or throws when it does not fit. `output`
/// may be `data`, here and in Decrypt.
void Encrypt(StringView key, ByteSpan data, int startPos, int dataLen, std::span<uint8_t> output, int& outputLen);
/// Only the XOR: the server sends no Base64.
void Decrypt(StringView key, ByteSpan data, int startPos, int dataLen, std::span<uint8_t> output);

/// The XOR of all of `data`, read as UTF-8.
String EncryptHttp(StringView key, ByteSpan data);

inline String DecryptHttp(StringView key, ByteSpan data)
{
    return EncryptHttp(key, data);
}

} // namespace Zeph::Codec
