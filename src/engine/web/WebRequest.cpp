/*
 * Carries a request from its start to its stored result. `Get` and `Post` build a transfer, which
 * the private constructor starts; `IsDone` polls it and, once it has ended, copies out its outcome
 * and drops it. A null transfer is therefore the mark of a finished request, and a shipped file,
 * read on the spot, has none from the beginning.
 */
#include "engine/web/WebRequest.h"

#include "base/Error.h"
#include "base/File.h"
#include "base/Path.h"
#include "engine/host/Application.h"
#include "engine/web/HttpTransfer.h"

namespace Zeph::Engine {
namespace {

String WithoutFileScheme(const String& location)
{
    constexpr StringView Scheme = u"file://";
    return location.StartsWith(Scheme) ? String(location.View().substr(Scheme.size())) : location;
}

Bytes ReadShipped(const String& location)
{
    // The closing slash keeps a root of "/data/app" from matching "/data/apple/x".
    const String root = WithoutFileScheme(Application::ReadOnlyPath()).TrimEnd('/') + '/';
    const String path = WithoutFileScheme(location);
    if (!path.StartsWith(root) || !Path::IsContained(path.Substring(root.Length()).TrimStart('/')))
        throw ArgumentError("Not a file of the read-only directory: " + location);
    return File::ReadAllBytes(path);
}

} // namespace

WebRequest::WebRequest(String url, std::unique_ptr<HttpTransfer> transfer)
    : _url(std::move(url)), _transfer(std::move(transfer))
{
    if (_transfer)
        _transfer->Start();
}

WebRequest::WebRequest(WebRequest&& other) noexcept = default;
WebRequest& WebRequest::operator=(WebRequest&& other) noexcept = default;
WebRequest::~WebRequest() = default;

WebRequest WebRequest::Get(const String& url, float timeoutSeconds)
{
    return {url, std::make_unique<HttpTransfer>(url, timeoutSeconds)};
}

WebRequest WebRequest::Post(const String& url, std::span<const FormSection> form, float timeoutSeconds)
{
    auto transfer = std::make_unique<HttpTransfer>(url, timeoutSeconds);
    // Must come before the constructor below, which starts the transfer.
    transfer->SetForm(form);
    return {url, std::move(transfer)};
}

WebRequest WebRequest::GetShipped(const String& location)
{
    WebRequest request(location, nullptr);
    try {
        request._data = ReadShipped(location);
        request._responseCode = 200;
    } catch (const Error& error) {
        request._error = error.Message();
    }
    return request;
}

bool WebRequest::IsDone()
{
    if (_transfer && _transfer->Poll()) {
        _error = _transfer->Failure();
        _responseCode = _transfer->ResponseCode();
        // After a failure the part of the body that did arrive goes away with the transfer.
        if (!_error)
            _data = _transfer->TakeBody();
        _transfer.reset();
    }
    return !_transfer;
}

size_t WebRequest::DownloadedBytes() const
{
    return _transfer ? _transfer->BodySize() : _data.size();
}

void WebRequest::Wait()
{
    // A false `IsDone` means that the transfer still exists, so the loop body may use it.
    while (!IsDone())
        _transfer->AwaitActivity(std::chrono::milliseconds(100));
}

bool WebRequest::WaitUntil(std::chrono::steady_clock::time_point deadline)
{
    while (!IsDone()) {
        const auto left = deadline - std::chrono::steady_clock::now();
        // Checked after `IsDone`, so even a deadline already past gets one poll.
        if (left <= left.zero())
            return false;
        // Rounded up, since 0.4 ms cut down to 0 would make the loop spin without sleeping.
        _transfer->AwaitActivity(std::chrono::ceil<std::chrono::milliseconds>(left));
    }
    return true;
}

} // namespace Zeph::Engine
