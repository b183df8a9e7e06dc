/*
 * Runs GETs and POSTs as routines that wait for the request frame by frame and then call back. A
 * GET repeats on failure until the attempts counted in `_tryoutTimes` are gone, and its answer
 * passes through UnwrapAnswer; a POST runs once and hands over its text as it came. Awake must
 * have run before Instance gives out the component.
 */
#include "net/http/ZPHttp.h"

#include "base/Base64.h"
#include "base/Format.h"
#include "engine/web/WebRequest.h"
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
    // Both a URL without a query and one that begins with the mark are left as they are.
    const int mark = url.IndexOf('?');
    if (mark < 1)
        return url;
    // "a?x=1" becomes "a?code=1&func=eD0x".
    return url.Remove(mark) + "?code=1&func=" + Base64::Encode(ToUtf8Bytes(url.Substring(mark + 1)));
}

/// `transportKind` is the first word of the text for a request that got no answer.
std::optional<String> FailureOf(const WebRequest& request, const char* transportKind)
{
    // Checked before the status, since a request that got no answer has no meaningful response
    // code.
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
    // The reference stays valid because the request lives in the frame of the routine that is
    // waiting.
    return Engine::Until([&request] { return request.IsDone(); });
}

// The parameters are taken by value: the routine goes on after the caller's arguments are gone.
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
        // From 3 the count goes 2, 1, 0, which makes three attempts. The floor of 1 keeps
        // overlapping requests from driving it below zero and gives a setting of 0 one attempt.
        _tryoutTimes = std::max(_tryoutTimes, 1) - 1;
        const std::optional<String> failure = FailureOf(request, "http");
        if (failure && _tryoutTimes > 0)
            continue;

        // Closed before the unwrapping, which may throw and would otherwise leave the dialog on
        // screen.
        CloseDialog(dialog);
        callback(failure ? std::nullopt : std::optional(UnwrapAnswer(request.Text())), failure);
        co_return;
    }
}

} // namespace Zeph
