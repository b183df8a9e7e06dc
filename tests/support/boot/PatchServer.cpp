#include "support/boot/PatchServer.h"

#include "base/Format.h"
#include "core/helpers/Util.h"

namespace Zeph::Testing {
namespace {

const std::string PatchPath = "/patch/";

} // namespace

std::string PatchServer::ListOf(const Files& files)
{
    String list;
    for (const auto& [path, content] : files)
        list += Format("{0}|{1}|{2}\n", path, Util::GetMD5Str(AsBytes(content)), content.size());
    return list.ToUtf8();
}

void PatchServer::Offer(const Files& files, bool isForced)
{
    for (const auto& [path, content] : files)
        Serve(PatchPath + path, content);
    OfferList(ListOf(files), isForced);
}

void PatchServer::OfferList(const std::string& list, bool isForced)
{
    Serve(PatchPath + "_files.txt", list);
    const String data = Format(R"("ver": "0.0.2", "url": "{0}", "md5": "{1}", "force": {2})", Url("/patch"),
        Util::GetMD5Str(AsBytes(list)), isForced ? 1 : 0);
    Serve(UpdatePage, R"({"type": 1, "data": {)" + data.ToUtf8() + "}}");
}

std::vector<std::string> PatchServer::Downloads() const
{
    std::vector<std::string> paths;
    for (const HttpRequest& request : Requests()) {
        if (request.Path.starts_with(PatchPath) && request.Path != PatchPath + "_files.txt")
            paths.push_back(request.Path.substr(PatchPath.size()));
    }
    return paths;
}

} // namespace Zeph::Testing
