#include "engine/web/HttpTransfer.h"

#include "base/Format.h"
#include "base/Numeric.h"

#include <curl/curl.h>

namespace Zeph::Engine {
namespace {

constexpr long MaxRedirects = 32;
constexpr size_t MaxBodyBytes = INT32_MAX;
/// The library reads a bounded number of buffers per poll; large ones keep a download from being paced by the frames.
constexpr long ReceiveBufferBytes = 128 << 10;

std::shared_ptr<void> SharedPool()
{
    static const std::shared_ptr<void> pool = [] {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        return std::shared_ptr<void>(curl_multi_init(), curl_multi_cleanup);
    }();
    return pool;
}

/// Escapes what cannot stand in a request line. Existing escapes and every delimiter stay as they are.
std::string Escaped(const String& url)
{
    std::string escaped;
    for (const uint8_t byte : ToUtf8Bytes(url))
        escaped +=
            byte <= ' ' || byte >= 0x7F ? Format("%{0:X2}", byte).ToUtf8() : std::string(1, static_cast<char>(byte));
    return escaped;
}

} // namespace

HttpTransfer::HttpTransfer(const String& url, float timeoutSeconds) : _pool(SharedPool()), _handle(curl_easy_init())
{
    static_assert(sizeof _errorText >= CURL_ERROR_SIZE);
    if (!_handle)
        throw std::bad_alloc();
    curl_easy_setopt(_handle, CURLOPT_URL, Escaped(url).c_str());
    curl_easy_setopt(_handle, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(_handle, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(_handle, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(_handle, CURLOPT_MAXREDIRS, MaxRedirects);
    curl_easy_setopt(_handle, CURLOPT_TIMEOUT_MS, static_cast<long>(std::max(0, CeilToInt(timeoutSeconds * 1000))));
    curl_easy_setopt(_handle, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(_handle, CURLOPT_BUFFERSIZE, ReceiveBufferBytes);
    curl_easy_setopt(_handle, CURLOPT_NOSIGNAL, 1L);
    // Otherwise ending a transfer waits for its name lookup, which would stall the frame.
    curl_easy_setopt(_handle, CURLOPT_QUICK_EXIT, 1L);
    curl_easy_setopt(_handle, CURLOPT_ERRORBUFFER, _errorText);
    curl_easy_setopt(_handle, CURLOPT_WRITEFUNCTION, &Receive);
    curl_easy_setopt(_handle, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(_handle, CURLOPT_PRIVATE, this);
}

HttpTransfer::~HttpTransfer()
{
    curl_multi_remove_handle(_pool.get(), _handle);
    curl_easy_cleanup(_handle);
    curl_mime_free(_form);
}

void HttpTransfer::SetForm(std::span<const FormSection> form)
{
    _form = curl_mime_init(_handle);
    for (const FormSection& section : form) {
        if (section.ContentType.IndexOfAny("\r\n") >= 0)
            throw ArgumentError("The content type of a form section must be one line.");
        curl_mimepart* part = curl_mime_addpart(_form);
        curl_mime_name(part, section.Name.ToUtf8().c_str());
        curl_mime_data(part, AsText(section.Data).data(), section.Data.size());
        if (!section.FileName.IsEmpty())
            curl_mime_filename(part, section.FileName.ToUtf8().c_str());
        if (!section.ContentType.IsEmpty())
            curl_mime_type(part, section.ContentType.ToUtf8().c_str());
    }
    curl_easy_setopt(_handle, CURLOPT_MIMEPOST, _form);
}

void HttpTransfer::Start()
{
    if (curl_multi_add_handle(_pool.get(), _handle) != CURLM_OK)
        End(CURLE_FAILED_INIT);
    Poll();
}

bool HttpTransfer::Poll()
{
    int count = 0;
    curl_multi_perform(_pool.get(), &count);
    while (const CURLMsg* message = curl_multi_info_read(_pool.get(), &count)) {
        HttpTransfer* transfer = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
        transfer->End(message->data.result);
    }
    return _ended;
}

void HttpTransfer::AwaitActivity(std::chrono::milliseconds limit)
{
    curl_multi_poll(
        _pool.get(), nullptr, 0, static_cast<int>(std::clamp<int64_t>(limit.count(), 0, INT32_MAX)), nullptr);
}

int HttpTransfer::ResponseCode() const
{
    long code = 0;
    curl_easy_getinfo(_handle, CURLINFO_RESPONSE_CODE, &code);
    return static_cast<int>(code);
}

size_t HttpTransfer::Receive(const char* data, size_t size, size_t count, HttpTransfer* transfer) noexcept
{
    // Taking fewer bytes than were offered makes the library fail the transfer.
    const size_t length = size * count;
    if (transfer->_body.size() + length > MaxBodyBytes)
        return 0;
    try {
        transfer->_body.insert(transfer->_body.end(), data, data + length);
        return length;
    } catch (const std::bad_alloc&) {
        return 0;
    }
}

void HttpTransfer::End(int result)
{
    _ended = true;
    if (result != CURLE_OK)
        _failure = _errorText[0] != '\0' ? _errorText : curl_easy_strerror(static_cast<CURLcode>(result));
}

} // namespace Zeph::Engine
