/*
 * Runs an httplib server on its own thread and answers from a table of handlers by path. Each
 * request is converted, recorded and passed to its handler, and Send turns the result into a
 * normal, a paced or a broken-off reply. The table and the record are shared between the test and
 * the server's threads under one mutex. Shutting down first wakes stalled handlers, then stops the
 * server and joins its thread.
 */
#include "support/HttpServer.h"

#include <atomic>
#include <httplib.h>
#include <mutex>
#include <thread>

namespace Zeph::Testing {
namespace {

HttpRequest Convert(const httplib::Request& source)
{
    HttpRequest request{source.method, source.path, source.target, {}, source.remote_port};
    for (const auto& [name, section] : source.files)
        request.Form[name] = {section.content, section.filename, section.content_type};
    return request;
}

void Send(const HttpResponse& response, httplib::Response& target)
{
    target.status = response.Status;
    for (const auto& [name, value] : response.Headers)
        target.set_header(name, value);
    if (response.MaySend) {
        // The provider is called again until the whole body is out. When MaySend says no, it
        // returns true without writing, so the next call asks about the same offset; the sleep
        // keeps that from spinning.
        target.set_content_provider(response.Body.size(), "application/octet-stream",
            [response](size_t offset, size_t, httplib::DataSink& sink) {
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
                return !response.MaySend(offset) || sink.write(&response.Body[offset], 1);
            });
        return;
    }
    if (!response.BreakOff) {
        target.set_content(response.Body, "application/octet-stream");
        return;
    }
    // The full size is announced, but returning false ends the transfer early: of 10 bytes the
    // client gets 5 and then loses the connection.
    target.set_content_provider(response.Body.size(), "application/octet-stream",
        [body = response.Body](size_t, size_t, httplib::DataSink& sink) {
            sink.write(body.data(), body.size() / 2);
            return false;
        });
}

} // namespace

struct HttpServer::State {
    httplib::Server Server;
    std::thread Thread;
    int Port = 0;
    std::atomic<bool> Stopping = false;
    std::mutex Mutex;
    std::map<std::string, Handler> Handlers;
    std::vector<HttpRequest> Requests;

    HttpResponse Answer(const HttpRequest& request)
    {
        std::unique_lock lock(Mutex);
        Requests.push_back(request);
        // An unknown path gets an empty handler here, which leads to the 404 below. The handler is
        // copied so that it can run unlocked: one that blocks holds up no other request, and one
        // may call On itself.
        const Handler handler = Handlers[request.Path];
        lock.unlock();
        return handler ? handler(request) : HttpResponse{404};
    }
};

HttpServer::HttpServer() : _state(std::make_unique<State>())
{
    const auto answer = [state = _state.get()](const httplib::Request& request, httplib::Response& response) {
        Send(state->Answer(Convert(request)), response);
    };
    // Stopping waits for idle connections to time out.
    // A client may keep one connection for all its requests.
    _state->Server.Get(".*", answer).Post(".*", answer).set_keep_alive_timeout(1).set_keep_alive_max_count(1 << 20);
    _state->Server.set_tcp_nodelay(true);
    // Binding happens before the thread starts, so the port is known to Url as soon as the
    // constructor returns.
    _state->Port = _state->Server.bind_to_any_port("127.0.0.1");
    if (_state->Port <= 0)
        throw std::runtime_error("No loopback port is free");
    _state->Thread = std::thread([state = _state.get()] { state->Server.listen_after_bind(); });
    // Waits until the server really listens, so that a stop right after construction finds it
    // running.
    while (!_state->Server.is_running())
        std::this_thread::yield();
}

HttpServer::~HttpServer()
{
    // Set before stopping, since the join would otherwise wait forever for a handler blocked in
    // Stall.
    _state->Stopping = true;
    _state->Stopping.notify_all();
    _state->Server.stop();
    _state->Thread.join();
}

std::string HttpServer::Url(const std::string& path) const
{
    return "http://127.0.0.1:" + std::to_string(_state->Port) + path;
}

void HttpServer::On(const std::string& path, Handler handler)
{
    const std::scoped_lock lock(_state->Mutex);
    _state->Handlers[path] = std::move(handler);
}

void HttpServer::Serve(const std::string& path, std::string body, int status)
{
    On(path, [response = HttpResponse{status, std::move(body)}](const HttpRequest&) { return response; });
}

void HttpServer::Stall(const std::string& path)
{
    On(path, [state = _state.get()](const HttpRequest&) {
        // Returns at once if the flag is already set, so a request that arrives during shutdown
        // does not hang.
        state->Stopping.wait(false);
        return HttpResponse{503};
    });
}

std::vector<HttpRequest> HttpServer::Requests() const
{
    const std::scoped_lock lock(_state->Mutex);
    return _state->Requests;
}

} // namespace Zeph::Testing
