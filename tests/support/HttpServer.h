#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Zeph::Testing {

struct HttpRequest {
    struct Section {
        std::string Content;
        std::string FileName;
        std::string ContentType;
    };

    std::string Method;
    /// Decoded, without the query.
    std::string Path;
    /// Path and query as they were sent.
    std::string Target;
    /// The sections of a multipart body, by name.
    std::map<std::string, Section> Form;
    /// The same for requests that came over one connection.
    int ClientPort = 0;
};

struct HttpResponse {
    int Status = 200;
    std::string Body;
    std::map<std::string, std::string> Headers;
    /// Announces the whole body, but drops the connection after half of it.
    bool BreakOff = false;
    /// When set, the body goes out byte by byte, each once this says yes to its offset.
    std::function<bool(size_t)> MaySend;
};

/// A real HTTP server on a free loopback port. A path that was not set up answers 404 with an empty body. Paths may be
/// set up again at any time; handlers run on the server's threads.
class HttpServer {
public:
    using Handler = std::function<HttpResponse(const HttpRequest&)>;

    HttpServer();
    ~HttpServer();

    /// "http://127.0.0.1:<port>" followed by `path`.
    std::string Url(const std::string& path = "") const;
    /// A URL at which connections are refused.
    static std::string RefusedUrl() { return "http://127.0.0.1:1/"; }

    void On(const std::string& path, Handler handler);
    void Serve(const std::string& path, std::string body, int status = 200);
    /// Accepts requests for `path` and leaves them unanswered for as long as the server lives.
    void Stall(const std::string& path);

    /// Every request so far, in order of arrival.
    std::vector<HttpRequest> Requests() const;

private:
    struct State;

    std::unique_ptr<State> _state;
};

} // namespace Zeph::Testing
