#include "base/Crypto.h"

#include "base/Error.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

namespace Zeph::Crypto {

Bytes Md5(ByteSpan data)
{
    Bytes digest(16);
    if (EVP_Digest(data.data(), data.size(), digest.data(), nullptr, EVP_md5(), nullptr) != 1)
        throw NotSupportedError("MD5 is not available on this system.");
    return digest;
}

Bytes RandomBytes(size_t count)
{
    Bytes bytes(count);
    if (RAND_bytes_ex(nullptr, bytes.data(), count, 0) != 1)
        throw InvalidOperationError("The system's random source failed.");
    return bytes;
}

} // namespace Zeph::Crypto
