/*
 * Sends requests to a small HTTP server inside the test and checks both sides: what the caller
 * gets back and what the server received. Requests run on their own once created, and Wait blocks
 * until one has ended, whether with a response or an error. A network error and an HTTP error
 * status are kept apart.
 */
#include "engine/host/Application.h"
#include "engine/web/WebRequest.h"
#include "support/HttpServer.h"
#include "support/Paths.h"

#include <gmock/gmock.h>

namespace Zeph::Engine {
namespace {

using Testing::HttpRequest;
using Testing::HttpResponse;
using Testing::HttpServer;

// Takes the request by value, so a temporary can be waited for and then handed back to read.
WebRequest Finished(WebRequest request)
{
    request.Wait();
    return request;
}

TEST(WebRequest, FollowsRedirectsAndReusesItsConnection)
{
    HttpServer server;
    const std::string large(3'000'000, 'x');
    server.Serve("/文 件", large);
    server.On("/old", [](const HttpRequest&) { return HttpResponse{302, "", {{"Location", "/gone"}}}; });
    server.Serve("/gone", "没有", 404);

    const WebRequest file = Finished(WebRequest::Get(server.Url("/文 件?a=b+c%2F=")));
    EXPECT_EQ(file.ResponseCode(), 200);
    // Compared inside EXPECT_TRUE so that a failure does not print three megabytes.
    EXPECT_TRUE(AsText(file.Data()) == large);

    const WebRequest missing = Finished(WebRequest::Get(server.Url("/old")));
    // A 404 is an answer from the server, so it has a code and a body but no network error.
    EXPECT_EQ(missing.NetworkError(), std::nullopt);
    EXPECT_EQ(missing.ResponseCode(), 404);
    EXPECT_EQ(missing.Text(), "没有");

    const auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 3U);
    // The query arrives as it was written; neither "+" nor "%2F" is encoded again.
    EXPECT_THAT(requests[0].Target, testing::EndsWith("?a=b+c%2F="));
    // The same client port means the same connection, here across the first file and the
    // redirect's target.
    EXPECT_EQ(requests[0].ClientPort, requests[2].ClientPort);
}

TEST(WebRequest, PostsMultipartForms)
{
    HttpServer server;
    server.Serve("/upload", "ok");
    const FormSection form[] = {{"uid", ToUtf8Bytes("七")}, {"empty"}, {"log", {0, 255}, "a.bin", "application/x-log"}};
    EXPECT_EQ(Finished(WebRequest::Post(server.Url("/upload"), form)).Text(), "ok");

    const auto received = server.Requests().at(0).Form;
    EXPECT_EQ(received.at("uid").Content, "七");
    EXPECT_EQ(received.at("empty").Content, "");
    // The length is given because the content begins with a zero byte, at which a plain literal
    // would end.
    EXPECT_EQ(received.at("log").Content, std::string("\0\xFF", 2));
    EXPECT_EQ(received.at("log").FileName + received.at("log").ContentType, "a.binapplication/x-log");
}

TEST(WebRequest, AStalledRequestBlocksNothingAndEndsWithItsTimeOut)
{
    HttpServer server;
    server.Stall("/slow");
    server.Serve("/fast", "fast");

    // Held in a variable so that it stays open while the others run; a request that blocked the
    // rest would hang the test here.
    WebRequest endless = WebRequest::Get(server.Url("/slow"));
    EXPECT_EQ(Finished(WebRequest::Get(server.Url("/fast"))).Text(), "fast");
    EXPECT_TRUE(Finished(WebRequest::Get(server.Url("/slow"), 0.05f)).NetworkError());
    EXPECT_FALSE(endless.IsDone());
}

TEST(WebRequest, FailuresGiveAnErrorAndNoData)
{
    const Testing::TempDir folder;
    const std::string local = "file://" + folder.Write("secret", "secret");
    HttpServer server;
    server.On("/cut", [](const HttpRequest&) { return HttpResponse{.Body = "whole body", .BreakOff = true}; });
    server.On("/local", [&](const HttpRequest&) { return HttpResponse{302, "", {{"Location", local}}}; });

    // A body that breaks off yields no partial text. File addresses are refused both when asked
    // for directly and when a server redirects to them.
    for (const std::string& url :
        {server.Url("/cut"), server.Url("/local"), local, HttpServer::RefusedUrl(), std::string()}) {
        const WebRequest request = Finished(WebRequest::Get(url));
        EXPECT_TRUE(request.NetworkError()) << url;
        EXPECT_EQ(request.Text(), "") << url;
    }
}

TEST(WebRequest, ReadsShippedFilesAndNoOthers)
{
    const Testing::TempDir folder;
    const std::string shipped = folder.Write("app/a", "shipped");
    // "app2" begins with the same letters as "app", so comparing paths as plain text would let it
    // through. The ".." path reaches the same file from within.
    const std::string outside = folder.Write("app2/a", "outside");
    Application::SetReadOnlyPath(folder / "app");

    EXPECT_EQ(Finished(WebRequest::GetShipped(shipped)).Text(), "shipped");
    EXPECT_EQ(Finished(WebRequest::GetShipped("file://" + shipped)).Text(), "shipped");
    for (const std::string& location : {outside, folder / "app/../app2/a", folder / "app/missing"})
        EXPECT_TRUE(Finished(WebRequest::GetShipped(location)).NetworkError()) << location;
}

} // namespace
} // namespace Zeph::Engine
