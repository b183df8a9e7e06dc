#pragma once

#include "engine/web/FormSection.h"

#include <chrono>
#include <memory>
#include <optional>

namespace Zeph::Engine {

class HttpTransfer;

/// One request, under way from the moment it is made until it is done or destroyed. Main thread only. Nothing but
/// `Wait` and `WaitUntil` block: requests advance whenever `IsDone` is asked, so a routine waits for one with
///
///     while (!request.IsDone())
///         co_await NextFrame();
class WebRequest {
public:
    /// Only http and https are spoken, on redirects too, so a URL from outside can never reach a local file. The
    /// time-out covers the whole request; 0 means none.
    static WebRequest Get(const String& url, float timeoutSeconds = 0);
    static WebRequest Post(const String& url, std::span<const FormSection> form, float timeoutSeconds = 0);
    /// Reads a file of the read-only directory, named by its full path or file:// URL; anything else gives an error.
    /// The request is done at once.
    static WebRequest GetShipped(const String& location);

    WebRequest(WebRequest&& other) noexcept;
    WebRequest& operator=(WebRequest&& other) noexcept;
    ~WebRequest();

    const String& Url() const { return _url; }
    bool IsDone();
    /// How much of the body has arrived so far.
    size_t DownloadedBytes() const;

    /// Blocks until the request is done.
    void Wait();
    /// Blocks until the request is done or `deadline` has come, and says whether it is done.
    bool WaitUntil(std::chrono::steady_clock::time_point deadline);

    /// Set when no complete answer arrived. An answer with any status, 404 included, is not an error.
    const std::optional<String>& NetworkError() const { return _error; }
    /// The HTTP status; 0 without an answer.
    int ResponseCode() const { return _responseCode; }
    /// The body; empty until the request is done, and after an error.
    const Bytes& Data() const { return _data; }
    Bytes TakeData() { return std::move(_data); }
    String Text() const { return DecodeText(_data); }

private:
    WebRequest(String url, std::unique_ptr<HttpTransfer> transfer);

    String _url;
    /// Null once the request is done.
    std::unique_ptr<HttpTransfer> _transfer;
    std::optional<String> _error;
    int _responseCode = 0;
    Bytes _data;
};

} // namespace Zeph::Engine
