#pragma once

#include "engine/web/FormSection.h"

#include <chrono>
#include <memory>
#include <optional>

struct curl_mime;

namespace Zeph::Engine {

/// The HTTP exchange behind a WebRequest. All transfers share one pool of connections. Main thread only.
class HttpTransfer {
public:
    HttpTransfer(const String& url, float timeoutSeconds);
    ~HttpTransfer();
    HttpTransfer(const HttpTransfer&) = delete;
    HttpTransfer& operator=(const HttpTransfer&) = delete;

    /// Makes it a POST; call before Start.
    void SetForm(std::span<const FormSection> form);
    void Start();

    /// Advances every transfer as far as it can go without waiting, and says whether this one has ended.
    bool Poll();
    /// Sleeps until some transfer may be able to advance, or at most `limit`.
    void AwaitActivity(std::chrono::milliseconds limit);

    const std::optional<String>& Failure() const { return _failure; }
    int ResponseCode() const;
    size_t BodySize() const { return _body.size(); }
    Bytes TakeBody() { return std::move(_body); }

private:
    static size_t Receive(const char* data, size_t size, size_t count, HttpTransfer* transfer) noexcept;
    void End(int result);

    /// Shared so that it outlives transfers that are still there when the process exits.
    std::shared_ptr<void> _pool;
    void* _handle;
    curl_mime* _form = nullptr;
    char _errorText[256] = {};
    Bytes _body;
    bool _ended = false;
    std::optional<String> _failure;
};

} // namespace Zeph::Engine
