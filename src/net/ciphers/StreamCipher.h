/*
 * Gives concrete ciphers their property storage and routes the public calls to a single virtual
 * Apply. Both directions use the same Apply, since XOR with the same keystream undoes itself.
 */
#pragma once

#include "net/ciphers/ICipher.h"

namespace Zeph {

/// What the ciphers share: the properties, and that every operation comes down to enciphering a range.
class StreamCipher : public ICipher {
public:
    const Bytes& Key() const override { return _key; }
    // Stores the bytes only; KeySize keeps its value until SetKeySize is called.
    void SetKey(Bytes key) override { _key = std::move(key); }
    int KeySize() const override { return _keySize; }
    void SetKeySize(int size) { _keySize = size; }
    const Bytes& Nonce() const override { return _nonce; }
    void SetNonce(Bytes nonce) override { _nonce = std::move(nonce); }
    int NonceSize() const override { return _nonceSize; }
    void SetNonceSize(int size) { _nonceSize = size; }
    const Bytes& AdditionalData() const override { return _additionalData; }
    void SetAdditionalData(Bytes data) override { _additionalData = std::move(data); }
    int AeadMacLen() const override { return _aeadMacLen; }
    void SetAeadMacLen(int length) { _aeadMacLen = length; }

    // A keystream adds no bytes, so the lengths match unless a subclass overrides this.
    int GetCipherTextLen(int plainTextLen) const override { return plainTextLen; }
    void Encrypt(ByteSpan plainText, int ptOffset, std::span<uint8_t> cipherText, int ctOffset, int len) override;
    void Encrypt(ByteSpan plainText, std::span<uint8_t> cipherText) override;
    void Decrypt(ByteSpan cipherText, int ctOffset, std::span<uint8_t> plainText, int ptOffset, int len) override;
    // Goes through the virtual Encrypt, so a subclass that overrides the range form of Encrypt
    // changes this call too. That is why NoneCipher can decipher a whole buffer though its range
    // form of Decrypt throws.
    void Decrypt(ByteSpan cipherText, std::span<uint8_t> plainText) override { Encrypt(cipherText, plainText); }

    Bytes CreateRandomKey(std::span<const Any>) override { ThrowNotImplemented(); }
    Bytes CreateRandomNonce(std::span<const Any>) override { ThrowNotImplemented(); }

protected:
    /// Combines `input` with the keystream into `output`, which is as long.
    virtual void Apply(ByteSpan input, std::span<uint8_t> output) = 0;

    // Being noreturn, it lets functions with a result consist of this call alone.
    [[noreturn]] static void ThrowNotImplemented();

private:
    Bytes _key;
    Bytes _nonce;
    Bytes _additionalData;
    int _keySize = 0;
    int _nonceSize = 0;
    int _aeadMacLen = 0;
};

} // namespace Zeph
