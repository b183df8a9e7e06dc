#pragma once

#include "engine/object/Component.h"
#include "engine/web/FormSection.h"

#include <optional>

namespace Zeph {

/// Takes either the body and no error, or no body and an error.
using HttpCallback = Action<std::optional<String>, std::optional<String>>;

/// Calls web services. Main thread only, and so are the callbacks.
class ZPHttp final : public Engine::Component {
public:
    /// Null until the component wakes.
    static Engine::Ref<ZPHttp> Instance();

    /// Sets the number of attempts of later GETs; 3 at first.
    static void SetTryoutTime(int time);

    /// GETs `url` until it answers 200 or the attempts are used up; requests that overlap draw on one count. A loading
    /// dialog is shown meanwhile when it has a text. `needEncrypt` wraps the query in Base64. A wrapped answer is
    /// unwrapped; a malformed one is logged, and the callback does not run.
    void Send(
        const std::optional<String>& loadingText, const String& url, const HttpCallback& callBack, bool needEncrypt);

    /// POSTs a multipart form, once and without a time-out.
    void Post(const std::optional<String>& loadingText, const String& url, const std::vector<Engine::FormSection>& data,
        const HttpCallback& callback);

    /// Puts a text into the body envelope, with the cipher that NetworkConfig::HttpEncryptType names.
    static Bytes Encrypt(const String& msg);
    /// Throws for an envelope that ends within its header or names no pre-shared key.
    static String Decrypt(ByteSpan data);
    /// The text inside an answer that the service wrapped, or `body` itself. Throws a FormatError when the wrapping is
    /// malformed.
    static String UnwrapAnswer(const String& body);

protected:
    void Awake() override;

private:
    Engine::Routine RunGet(std::optional<String> loadingText, String url, HttpCallback callback);

    int _tryoutTimes = 0;
};

} // namespace Zeph
