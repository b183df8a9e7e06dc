#include "base/Error.h"
#include "base/Json.h"
#include "base/Settings.h"
#include "net/NetworkConfig.h"
#include "net/http/ZPHttp.h"

#include <cstdlib>

using namespace Zeph;

namespace {

/// A failure must be one of ours, with a message; anything else escapes and ends the run.
template <class Work>
void Tolerating(Work work)
{
    try {
        work();
    } catch (const Error& error) {
        if (error.Message().IsEmpty())
            std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    Json keys = Json::array();
    for (int i = 0; i < 8; ++i)
        keys.push_back(std::string(32, static_cast<char>('0' + i)));
    Settings::Override(Json{{"httpKeys", keys}});
    return 0;
}

/// The first byte says what the rest is: an envelope to open, an answer to unwrap, or a text that must come back out
/// of an envelope as it went in, with either cipher.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const ByteSpan rest(data + 1, size - 1);
    switch (data[0] % 3) {
    case 0:
        Tolerating([&] { ZPHttp::Decrypt(rest); });
        break;
    case 1:
        Tolerating([&] { ZPHttp::UnwrapAnswer(String(AsText(rest))); });
        break;
    default: {
        const String text(AsText(rest));
        NetworkConfig::HttpEncryptType = data[0] & 1;
        if (ZPHttp::Decrypt(ZPHttp::Encrypt(text)) != text)
            std::abort();
    }
    }
    return 0;
}
