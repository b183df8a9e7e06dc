#pragma once

#include "base/Any.h"
#include "base/Bytes.h"

namespace Zeph {

/// A symmetric stream cipher. Each call advances it, so an object serves one message on one thread. Input and output
/// may be the same bytes; a range outside either throws.
class ICipher {
public:
    virtual ~ICipher() = default;

    /// These describe the cipher. Setting one does not key it again.
    virtual const Bytes& Key() const = 0;
    virtual void SetKey(Bytes key) = 0;
    virtual int KeySize() const = 0;
    virtual const Bytes& Nonce() const = 0;
    virtual void SetNonce(Bytes nonce) = 0;
    virtual int NonceSize() const = 0;
    virtual const Bytes& AdditionalData() const = 0;
    virtual void SetAdditionalData(Bytes data) = 0;
    virtual int AeadMacLen() const = 0;

    virtual int GetCipherTextLen(int plainTextLen) const = 0;
    virtual void Encrypt(ByteSpan plainText, int ptOffset, std::span<uint8_t> cipherText, int ctOffset, int len) = 0;
    virtual void Encrypt(ByteSpan plainText, std::span<uint8_t> cipherText) = 0;
    virtual void Decrypt(ByteSpan cipherText, int ctOffset, std::span<uint8_t> plainText, int ptOffset, int len) = 0;
    virtual void Decrypt(ByteSpan cipherText, std::span<uint8_t> plainText) = 0;

    /// No cipher implements these yet.
    virtual Bytes CreateRandomKey(std::span<const Any> materials) = 0;
    virtual Bytes CreateRandomNonce(std::span<const Any> materials) = 0;
};

} // namespace Zeph
