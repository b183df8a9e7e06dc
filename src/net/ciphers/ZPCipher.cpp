/*
 * Picks the cipher object for a type number; each call makes a new one, as a cipher's state is
 * used up by its message.
 */
#include "net/ciphers/ZPCipher.h"

#include "base/Error.h"
#include "base/Format.h"
#include "core/helpers/GLobal.h"
#include "net/ciphers/NoneCipher.h"
#include "net/ciphers/Rc4Cipher.h"

namespace Zeph::ZPCipher {

std::shared_ptr<ICipher> Create(uint8_t type, ByteSpan key, ByteSpan nonce)
{
    if (type == CipherType::None)
        return std::make_shared<NoneCipher>();
    // The nonce becomes part of the RC4 key, so a new nonce changes the whole keystream.
    if (type == CipherType::Rc4_Crc32)
        return std::make_shared<Rc4Cipher>(GLobal::ConnectByteArray(key, nonce));
    throw Error("Undefined cipher type: " + ToString(type));
}

} // namespace Zeph::ZPCipher
