/*
 * Reduces the range and whole-buffer calls to one Apply on two slices of equal length, which is
 * what Apply implementations rely on.
 */
#include "net/ciphers/StreamCipher.h"

#include "base/Slice.h"

namespace Zeph {

void StreamCipher::Encrypt(ByteSpan plainText, int ptOffset, std::span<uint8_t> cipherText, int ctOffset, int len)
{
    Apply(Slice(plainText, ptOffset, len), Slice(cipherText, ctOffset, len));
}

// The input sets the length: a longer output keeps its tail, a shorter one fails in Slice.
void StreamCipher::Encrypt(ByteSpan plainText, std::span<uint8_t> cipherText)
{
    Encrypt(plainText, 0, cipherText, 0, static_cast<int>(plainText.size()));
}

void StreamCipher::Decrypt(ByteSpan cipherText, int ctOffset, std::span<uint8_t> plainText, int ptOffset, int len)
{
    Apply(Slice(cipherText, ctOffset, len), Slice(plainText, ptOffset, len));
}

void StreamCipher::ThrowNotImplemented()
{
    throw NotImplementedError("The method or operation is not implemented.");
}

} // namespace Zeph
