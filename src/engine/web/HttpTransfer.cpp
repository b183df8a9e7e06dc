/*
 * Runs HTTP transfers through libcurl, which is loaded on first use. Each transfer owns an easy
 * handle, and all share one multi handle. The constructor sets the options, `SetForm` may add a
 * body, `Start` puts the handle into the pool, and `Poll` is then called until it returns true. A
 * poll drives every transfer in the pool, so one may end during the poll of another. The library
 * keeps pointers to the object and its error buffer, so a transfer must stay at its address.
 */
#include "engine/web/HttpTransfer.h"

#include "base/Format.h"
#include "base/Numeric.h"
#include "base/SharedLibrary.h"

#include <curl/curl.h>

namespace Zeph::Engine {
namespace {

constexpr long MaxRedirects = 32;
constexpr size_t MaxBodyBytes = INT32_MAX;
/// The library reads a bounded number of buffers per poll; large ones keep a download from being paced by the frames.
constexpr long ReceiveBufferBytes = 128 << 10;

/// The functions of libcurl. The program opens it when it is first needed, so that it starts without the library and
/// the two dozen that it brings.
struct Curl {
    // Must stay the first member: members are initialized in order, and those below look up their
    // functions in it.
    SharedLibrary Library{"libcurl.so.4"};
    // `decltype` takes just the signature from the header, so the program needs no link to the
    // function itself.
    decltype(&::curl_global_init) GlobalInit = ZEPH_LIBRARY_FUNCTION(Library, curl_global_init);
    decltype(&::curl_multi_init) MultiInit = ZEPH_LIBRARY_FUNCTION(Library, curl_multi_init);
    decltype(&::curl_multi_cleanup) MultiCleanup = ZEPH_LIBRARY_FUNCTION(Library, curl_multi_cleanup);
    decltype(&::curl_multi_add_handle) MultiAddHandle = ZEPH_LIBRARY_FUNCTION(Library, curl_multi_add_handle);
    decltype(&::curl_multi_remove_handle) MultiRemoveHandle = ZEPH_LIBRARY_FUNCTION(Library, curl_multi_remove_handle);
    decltype(&::curl_multi_perform) MultiPerform = ZEPH_LIBRARY_FUNCTION(Library, curl_multi_perform);
    decltype(&::curl_multi_info_read) MultiInfoRead = ZEPH_LIBRARY_FUNCTION(Library, curl_multi_info_read);
    decltype(&::curl_multi_poll) MultiPoll = ZEPH_LIBRARY_FUNCTION(Library, curl_multi_poll);
    decltype(&::curl_easy_init) EasyInit = ZEPH_LIBRARY_FUNCTION(Library, curl_easy_init);
    decltype(&::curl_easy_setopt) EasySetopt = ZEPH_LIBRARY_FUNCTION(Library, curl_easy_setopt);
    decltype(&::curl_easy_getinfo) EasyGetinfo = ZEPH_LIBRARY_FUNCTION(Library, curl_easy_getinfo);
    decltype(&::curl_easy_cleanup) EasyCleanup = ZEPH_LIBRARY_FUNCTION(Library, curl_easy_cleanup);
    decltype(&::curl_easy_strerror) EasyStrerror = ZEPH_LIBRARY_FUNCTION(Library, curl_easy_strerror);
    decltype(&::curl_mime_init) MimeInit = ZEPH_LIBRARY_FUNCTION(Library, curl_mime_init);
    decltype(&::curl_mime_addpart) MimeAddpart = ZEPH_LIBRARY_FUNCTION(Library, curl_mime_addpart);
    decltype(&::curl_mime_name) MimeName = ZEPH_LIBRARY_FUNCTION(Library, curl_mime_name);
    decltype(&::curl_mime_data) MimeData = ZEPH_LIBRARY_FUNCTION(Library, curl_mime_data);
    decltype(&::curl_mime_filename) MimeFilename = ZEPH_LIBRARY_FUNCTION(Library, curl_mime_filename);
    decltype(&::curl_mime_type) MimeType = ZEPH_LIBRARY_FUNCTION(Library, curl_mime_type);
    decltype(&::curl_mime_free) MimeFree = ZEPH_LIBRARY_FUNCTION(Library, curl_mime_free);
};

/// Never closed: transfers may still be there when the process exits.
const Curl& Api()
{
    // The initializer of a static runs once, so the global setup is done before any caller gets
    // the functions.
    static const Curl& curl = []() -> const Curl& {
        const Curl& opened = *new Curl;
        opened.GlobalInit(CURL_GLOBAL_DEFAULT);
        return opened;
    }();
    return curl;
}

// Each transfer holds a copy of this pointer, so the multi handle outlives the static one if
// transfers remain at exit.
std::shared_ptr<void> SharedPool()
{
    static const std::shared_ptr<void> pool(Api().MultiInit(), Api().MultiCleanup);
    return pool;
}

/// Escapes what cannot stand in a request line. Existing escapes and every delimiter stay as they are.
std::string Escaped(const String& url)
{
    std::string escaped;
    // A space becomes %20 and é, two bytes in UTF-8, becomes %C3%A9. The percent sign is left
    // alone, so an existing %20 is not escaped twice.
    for (const uint8_t byte : ToUtf8Bytes(url))
        escaped +=
            byte <= ' ' || byte >= 0x7F ? Format("%{0:X2}", byte).ToUtf8() : std::string(1, static_cast<char>(byte));
    return escaped;
}

} // namespace

HttpTransfer::HttpTransfer(const String& url, float timeoutSeconds) : _pool(SharedPool()), _handle(Api().EasyInit())
{
    static_assert(sizeof _errorText >= CURL_ERROR_SIZE);
    if (!_handle)
        throw std::bad_alloc();
    // The library copies string options, so the temporary may go after the call.
    Api().EasySetopt(_handle, CURLOPT_URL, Escaped(url).c_str());
    Api().EasySetopt(_handle, CURLOPT_PROTOCOLS_STR, "http,https");
    // Redirects have a list of their own, so that they too stay within these two schemes.
    Api().EasySetopt(_handle, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    Api().EasySetopt(_handle, CURLOPT_FOLLOWLOCATION, 1L);
    Api().EasySetopt(_handle, CURLOPT_MAXREDIRS, MaxRedirects);
    // Rounded up, because 0 means no limit to the library: 0.0004 seconds is 0.4 ms and becomes 1.
    // A negative timeout becomes 0 and so sets no limit.
    Api().EasySetopt(_handle, CURLOPT_TIMEOUT_MS, static_cast<long>(std::max(0, CeilToInt(timeoutSeconds * 1000))));
    Api().EasySetopt(_handle, CURLOPT_ACCEPT_ENCODING, "");
    Api().EasySetopt(_handle, CURLOPT_BUFFERSIZE, ReceiveBufferBytes);
    Api().EasySetopt(_handle, CURLOPT_NOSIGNAL, 1L);
    // Otherwise ending a transfer waits for its name lookup, which would stall the frame.
    Api().EasySetopt(_handle, CURLOPT_QUICK_EXIT, 1L);
    Api().EasySetopt(_handle, CURLOPT_ERRORBUFFER, _errorText);
    Api().EasySetopt(_handle, CURLOPT_WRITEFUNCTION, &Receive);
    Api().EasySetopt(_handle, CURLOPT_WRITEDATA, this);
    // Lets `Poll` get from a finished handle back to its transfer.
    Api().EasySetopt(_handle, CURLOPT_PRIVATE, this);
}

// The order matters: the handle leaves the pool before it is cleaned up, and the form is freed
// last because the handle refers to it until then. Removing a handle that was never added is
// harmless.
HttpTransfer::~HttpTransfer()
{
    Api().MultiRemoveHandle(_pool.get(), _handle);
    Api().EasyCleanup(_handle);
    Api().MimeFree(_form);
}

// Call it before `Start`. The library copies names and data, so the sections need not outlive the
// call.
void HttpTransfer::SetForm(std::span<const FormSection> form)
{
    _form = Api().MimeInit(_handle);
    for (const FormSection& section : form) {
        // The type is written as a header line of its part, where a line break would begin another
        // header. If this throws, the destructor still frees the form begun above.
        if (section.ContentType.IndexOfAny("\r\n") >= 0)
            throw ArgumentError("The content type of a form section must be one line.");
        curl_mimepart* part = Api().MimeAddpart(_form);
        Api().MimeName(part, section.Name.ToUtf8().c_str());
        // The explicit size lets the data contain zero bytes.
        Api().MimeData(part, AsText(section.Data).data(), section.Data.size());
        if (!section.FileName.IsEmpty())
            Api().MimeFilename(part, section.FileName.ToUtf8().c_str());
        if (!section.ContentType.IsEmpty())
            Api().MimeType(part, section.ContentType.ToUtf8().c_str());
    }
    // Also makes the request a POST.
    Api().EasySetopt(_handle, CURLOPT_MIMEPOST, _form);
}

void HttpTransfer::Start()
{
    // A handle that cannot be added ends at once, so the caller learns of it from `Poll` like any
    // other failure.
    if (Api().MultiAddHandle(_pool.get(), _handle) != CURLM_OK)
        End(CURLE_FAILED_INIT);
    Poll();
}

// Does not wait for the network: it does what can be done now and returns whether this transfer
// has ended.
bool HttpTransfer::Poll()
{
    int count = 0;
    Api().MultiPerform(_pool.get(), &count);
    // `count` is only an output the calls require; the loop runs until no message is left.
    while (const CURLMsg* message = Api().MultiInfoRead(_pool.get(), &count)) {
        HttpTransfer* transfer = nullptr;
        // The message may belong to any transfer in the pool, so the result goes to its owner and
        // not to `this`.
        Api().EasyGetinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
        transfer->End(message->data.result);
    }
    return _ended;
}

// Wakes for activity on any transfer in the pool, or at the limit. The clamp keeps a long wait
// from overflowing the int: 3,000,000,000 ms becomes 2,147,483,647.
void HttpTransfer::AwaitActivity(std::chrono::milliseconds limit)
{
    Api().MultiPoll(
        _pool.get(), nullptr, 0, static_cast<int>(std::clamp<int64_t>(limit.count(), 0, INT32_MAX)), nullptr);
}

// Gives 0 as long as no response has arrived.
int HttpTransfer::ResponseCode() const
{
    long code = 0;
    Api().EasyGetinfo(_handle, CURLINFO_RESPONSE_CODE, &code);
    return static_cast<int>(code);
}

// Called by the library with each piece of the body. An exception must not pass through its C
// code, so a failed allocation is reported as 0 bytes taken.
size_t HttpTransfer::Receive(const char* data, size_t size, size_t count, HttpTransfer* transfer) noexcept
{
    // Taking fewer bytes than were offered makes the library fail the transfer.
    const size_t length = size * count;
    // Checked before the body grows; a piece that fills it exactly to the limit is still accepted.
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
    // Prefers the detailed text for this transfer to the general one for the code. A status such
    // as 404 is no failure here: the transfer succeeded, and `ResponseCode` tells the rest.
    if (result != CURLE_OK)
        _failure = _errorText[0] != '\0' ? _errorText : Api().EasyStrerror(static_cast<CURLcode>(result));
}

} // namespace Zeph::Engine
