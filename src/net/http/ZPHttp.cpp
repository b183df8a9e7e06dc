#include "net/http/ZPHttp.h"

#include "base/Base64.h"
#include "base/Format.h"
#include "base/Numeric.h"
#include "base/Regex.h"
#include "base/Slice.h"
#include "core/helpers/GLobal.h"
#include "engine/web/WebRequest.h"
#include "net/NetworkConfig.h"
#include "net/ciphers/ZPCipher.h"
#include "net/http/ZPKeyGen.h"
#include "ui/dialogs/Alert.h"

namespace Zeph {
namespace {

using Engine::Ref;
using Engine::WebRequest;

constexpr float GetTimeoutSeconds = 5;
constexpr int StatusOk = 200;

Ref<ZPHttp> instance;
int defaultTime = 3;

String WrapQuery(const String& url)
{
    const int mark = url.IndexOf('?');
    if (mark < 1)
        return url;
    return url.Remove(mark) + "?code=1&func=" + Base64::Encode(ToUtf8Bytes(url.Substring(mark + 1)));
}

String UnwrapAnswer(const String& body)
{
    if (!body.Contains(R"("code":"1")"))
        return body;
    static const Regex wrapped(R"re("msg":"(.+?)")re");
    const RegexMatch match = wrapped.Match(body);
    if (!match.Success)
        throw FormatError("The wrapped answer has no \"msg\".");
    return AsText(Base64::Decode(match.Group(1).Value));
}

/// `transportKind` is the first word of the text for a request that got no answer.
std::optional<String> FailureOf(const WebRequest& request, const char* transportKind)
{
    if (request.NetworkError())
        return Format("{0} error: url={1},\n error={2}", transportKind, request.Url(), *request.NetworkError());
    if (request.ResponseCode() != StatusOk)
        return Format("http error: url={0},\n responseCode={1}", request.Url(), request.ResponseCode());
    return std::nullopt;
}

Ref<AlertLoading> OpenDialog(const std::optional<String>& text)
{
    return text ? Alert::Loading(*text) : nullptr;
}

void CloseDialog(const Ref<AlertLoading>& dialog)
{
    if (dialog)
        dialog->Close();
}

/// Takes at least a frame, so that no callback runs inside the call that asked for it.
Engine::Wait Done(WebRequest& request)
{
    return Engine::Until([&request] { return request.IsDone(); });
}

Engine::Routine RunPost(
    std::optional<String> loadingText, String url, std::vector<Engine::FormSection> data, HttpCallback callback)
{
    const Ref<AlertLoading> dialog = OpenDialog(loadingText);
    WebRequest request = WebRequest::Post(url, data);
    co_await Done(request);
    CloseDialog(dialog);
    const std::optional<String> failure = FailureOf(request, "network");
    callback(failure ? std::nullopt : std::optional(request.Text()), failure);
}

std::shared_ptr<ICipher> EnvelopeCipher(uint8_t type, ByteSpan psk, ByteSpan salt)
{
    Bytes key;
    Bytes nonce;
    ZPKeyGen::Kdf(psk, salt, key, nonce);
    return ZPCipher::Create(type, key, nonce);
}

} // namespace

Ref<ZPHttp> ZPHttp::Instance()
{
    return instance.Get();
}

void ZPHttp::SetTryoutTime(int time)
{
    defaultTime = time;
}

void ZPHttp::Send(
    const std::optional<String>& loadingText, const String& url, const HttpCallback& callBack, bool needEncrypt)
{
    _tryoutTimes = defaultTime;
    StartRoutine(RunGet(loadingText, needEncrypt ? WrapQuery(url) : url, callBack));
}

void ZPHttp::Post(const std::optional<String>& loadingText, const String& url,
    const std::vector<Engine::FormSection>& data, const HttpCallback& callback)
{
    StartRoutine(RunPost(loadingText, url, data, callback));
}

Bytes ZPHttp::Encrypt(const String& msg)
{
    const uint8_t type = NetworkConfig::HttpEncryptType;
    Bytes header = {type};
    Bytes text = ToUtf8Bytes(msg);
    if (type != CipherType::None) {
        uint8_t keyIndex = 0;
        const Bytes salt = ZPKeyGen::Random(ZPKeyGen::SaltSize);
        EnvelopeCipher(type, ZPKeyGen::GetRandomPsk(keyIndex), salt)->Encrypt(text, text);
        header[0] |= keyIndex << 4;
        header.insert(header.end(), salt.begin(), salt.end());
    }
    return GLobal::ConnectByteArray(header, text);
}

String ZPHttp::Decrypt(ByteSpan data)
{
    const uint8_t type = At(data, 0) & 0x0F;
    if (type != CipherType::Rc4_Crc32)
        return AsText(data.subspan(1));

    const auto cipher = EnvelopeCipher(type, ZPKeyGen::GetDefaultKey(data[0] >> 4), Slice(data, 1, ZPKeyGen::SaltSize));
    const ByteSpan enciphered = data.subspan(1 + ZPKeyGen::SaltSize);
    Bytes text(enciphered.size());
    cipher->Decrypt(enciphered, text);
    return AsText(text);
}

void ZPHttp::Awake()
{
    instance = this;
}

Engine::Routine ZPHttp::RunGet(std::optional<String> loadingText, String url, HttpCallback callback)
{
    const Ref<AlertLoading> dialog = OpenDialog(loadingText);
    while (true) {
        WebRequest request = WebRequest::Get(url, GetTimeoutSeconds);
        co_await Done(request);
        _tryoutTimes = std::max(_tryoutTimes, 1) - 1;
        const std::optional<String> failure = FailureOf(request, "http");
        if (failure && _tryoutTimes > 0)
            continue;

        CloseDialog(dialog);
        callback(failure ? std::nullopt : std::optional(UnwrapAnswer(request.Text())), failure);
        co_return;
    }
}

} // namespace Zeph
