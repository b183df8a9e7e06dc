#include "devserver/web/UpdateService.h"

#include "base/Crypto.h"
#include "base/Error.h"
#include "base/File.h"
#include "base/Format.h"
#include "base/Hex.h"
#include "base/Json.h"
#include "base/Path.h"
#include "core/FrameworkConfig.h"
#include "platform/UpdateInfo.h"
#include "resources/paths/ZpPath.h"

#include <httplib.h>

namespace Zeph::DevServer {
namespace {

constexpr const char* Host = "127.0.0.1";
constexpr const char* PatchPath = "/patch";
constexpr const char* JsonType = "application/json";

std::string PagePath(const char* page)
{
    return Format("/{0}/{1}", FrameworkConfig::ProjectName, page).ToUtf8();
}

/// Made from the digest of the file list, so that it changes with the content and nobody has to count.
std::string VersionOf(const Bytes& digest)
{
    const auto part = [&](size_t index) { return (digest[index] << 8 | digest[index + 1]) % 1000; };
    return Format("1.{0}.{1}", part(0), part(2)).ToUtf8();
}

} // namespace

UpdateService::UpdateService(Options options)
    : _options(std::move(options)), _server(std::make_unique<httplib::Server>())
{
    if (!_options.PatchDir.IsEmpty()) {
        if (!File::Exists(Path::Combine(_options.PatchDir, ZpPath::HotfixList)))
            throw IoError("\"" + _options.PatchDir + "\" is not a directory that zeph-pack wrote.");
        _server->set_mount_point(PatchPath, _options.PatchDir.ToUtf8());
    }
    _server->Get(PagePath("update.php"), [this](const httplib::Request& request, httplib::Response& response) {
        response.set_content(AnswerVersionCheck(request.get_param_value("ver")), JsonType);
    });
    _server->Get(PagePath("server.php"), [this](const httplib::Request&, httplib::Response& response) {
        response.set_content(Json{{"host", Host}, {"port", _options.GamePort}}.dump(), JsonType);
    });
    _server->set_tcp_nodelay(true);
    // Stopping waits for idle connections to run out.
    _server->set_keep_alive_timeout(1);
    // A patch of thousands of files comes over one connection, as from a real update service.
    _server->set_keep_alive_max_count(1 << 20);
    // The library's own choice would let a second server share the port unnoticed.
    _server->set_socket_options([](int socket) {
        const int on = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    });

    if (_options.Port == 0)
        _options.Port = _server->bind_to_any_port(Host);
    else if (!_server->bind_to_port(Host, _options.Port))
        _options.Port = -1;
    if (_options.Port < 0)
        throw IoError("The update service could not listen on its port.");
    _listener = std::thread([this] { _server->listen_after_bind(); });
    // A server that is stopped before it runs would go on for ever.
    while (!_server->is_running())
        std::this_thread::yield();
}

UpdateService::~UpdateService()
{
    _server->stop();
    _listener.join();
}

std::string UpdateService::Url() const
{
    return Format("http://{0}:{1}", Host, _options.Port).ToUtf8();
}

std::string UpdateService::AnswerVersionCheck(const std::string& clientVersion) const
{
    const Json current = {{"type", UpdateType::NONE}};
    if (_options.PatchDir.IsEmpty())
        return current.dump();
    const Bytes digest = Crypto::Md5(File::ReadAllBytes(Path::Combine(_options.PatchDir, ZpPath::HotfixList)));
    if (clientVersion == VersionOf(digest))
        return current.dump();
    const Json data = {{"ver", VersionOf(digest)}, {"url", Url() + PatchPath},
        {"md5", String(Hex::Encode(digest)).ToUtf8()}, {"force", 0}};
    return Json{{"type", UpdateType::HOT_UPDATE}, {"data", data}}.dump();
}

} // namespace Zeph::DevServer
