#pragma once

#include "support/HttpServer.h"

namespace Zeph::Testing {

/// An update service that answers as a test tells it to, and at first that all is current.
class PatchServer : public HttpServer {
public:
    /// Paths and contents, in the order of the list.
    using Files = std::vector<std::pair<std::string, std::string>>;

    static constexpr const char* UpdatePage = "/q27main/ovx/update.php";

    PatchServer() { Serve(UpdatePage, R"({"type": 0})"); }

    static std::string ListOf(const Files& files);

    /// Offers version 0.0.2, with its files under "/patch/".
    void Offer(const Files& files, bool isForced = false);
    void OfferList(const std::string& list, bool isForced = false);

    /// The patch files asked for so far, without the list.
    std::vector<std::string> Downloads() const;
};

} // namespace Zeph::Testing
