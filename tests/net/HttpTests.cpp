/*
 * Checks HTTP requests against a local server: retries, the wrapping of queries and answers, and
 * form posts. A request reports through one shared callback that collects outcomes, and the tests
 * step frames until an outcome is there. Comparing the requests the server has seen shows how
 * often and in what form they were sent.
 */
#include "net/http/ZPHttp.h"
#include "support/HttpServer.h"
#include "support/net/NetTest.h"
#include "ui/dialogs/AlertLoading.h"

namespace Zeph::Testing {
namespace {

using namespace testing;

class Http : public UiTest {
protected:
    Http() { SetUpNet(); }

    /// The body, or "! " and the error.
    std::string Outcome()
    {
        EXPECT_TRUE(StepUntil([this] { return !Outcomes.empty(); }));
        // A few more frames give a wrongly repeated callback the chance to show up in the count
        // below.
        StepFrames(3);
        EXPECT_THAT(Outcomes, SizeIs(1));
        return std::exchange(Outcomes, {}).at(0);
    }

    std::string Get(const std::string& url, bool needEncrypt = false)
    {
        ZPHttp::Instance()->Send(std::nullopt, url, Callback, needEncrypt);
        return Outcome();
    }

    HttpServer Server;
    std::vector<std::string> Outcomes;
    const HttpCallback Callback = [this](const std::optional<String>& text, const std::optional<String>& error) {
        EXPECT_NE(text.has_value(), error.has_value());
        Outcomes.push_back((text ? *text : "! " + *error).ToUtf8());
    };
};

TEST_F(Http, GetTriesUntilItSucceedsOrItsAttemptsAreUsedUp)
{
    Server.On("/flaky", [this](const HttpRequest&) {
        // The request being answered is already in the list, so the first one sees a size of 1 and
        // fails, and the second succeeds.
        return HttpResponse{Server.Requests().size() < 2 ? 500 : 200, "fine"};
    });
    ZPHttp::Instance()->Send("Loading", Server.Url("/flaky"), Callback, false);
    EXPECT_THAT(OpenDialogs<AlertLoading>(), SizeIs(1));
    EXPECT_EQ(Outcome(), "fine");
    EXPECT_THAT(OpenDialogs<AlertLoading>(), IsEmpty());
    EXPECT_THAT(Server.Requests(), SizeIs(2));

    EXPECT_EQ(Get(Server.Url("/none")), "! http error: url=" + Server.Url("/none") + ",\n responseCode=404");
    // Two requests from before and three attempts for this one.
    EXPECT_THAT(Server.Requests(), SizeIs(5));
    // Even a negative number of attempts leaves one request, which makes six.
    ZPHttp::SetTryoutTime(INT32_MIN);
    Get(Server.Url("/none"));
    EXPECT_THAT(Server.Requests(), SizeIs(6));
    EXPECT_THAT(
        Get(HttpServer::RefusedUrl()), StartsWith("! http error: url=" + HttpServer::RefusedUrl() + ",\n error="));
}

TEST_F(Http, WrapsQueriesAndUnwrapsAnswers)
{
    Server.Serve("/page", R"({"code":"1","msg":"aGk=","other":"x"})");
    // The query a=1 travels as YT0x in Base64, and the answer's aGk= is unpacked to hi.
    EXPECT_EQ(Get(Server.Url("/page?a=1"), true), "hi");
    Get(Server.Url("/page"), true);
    Server.Serve("/page", R"({"code":1,"msg":"aGk="})");
    // Here code is the number 1 and not the text "1", so the answer is passed on whole.
    EXPECT_EQ(Get(Server.Url("/page?a=1")), R"({"code":1,"msg":"aGk="})");
    const auto target = [](const char* text) { return Field(&HttpRequest::Target, text); };
    EXPECT_THAT(Server.Requests(), ElementsAre(target("/page?code=1&func=YT0x"), target("/page"), target("/page?a=1")));

    // The message is missing, or is not Base64. The exception is logged and the loading dialog
    // closed, but the callback does not run.
    for (const char* malformed : {R"({"code":"1"})", R"({"code":"1","msg":"?"})"}) {
        Server.Serve("/page", malformed);
        ZPHttp::Instance()->Send("Loading", Server.Url("/page"), Callback, false);
        EXPECT_TRUE(StepUntil([&] { return !TakeLog(Engine::LogType::Exception).empty(); }));
        EXPECT_THAT(OpenDialogs<AlertLoading>(), IsEmpty());
        EXPECT_THAT(Outcomes, IsEmpty());
    }
}

TEST_F(Http, PostIsSentOnceAndNotUnwrapped)
{
    const auto post = [this](const std::string& url) {
        ZPHttp::Instance()->Post(std::nullopt, url, {{"who", ToUtf8Bytes("Ada")}}, Callback);
        return Outcome();
    };
    Server.Serve("/form", R"({"code":"1","msg":"aGk="})");
    EXPECT_EQ(post(Server.Url("/form")), R"({"code":"1","msg":"aGk="})");
    EXPECT_THAT(post(Server.Url("/none")), AllOf(StartsWith("! http error: url="), EndsWith("responseCode=404")));
    // A refused connection is named a network error here, whereas Get calls it an http error.
    EXPECT_THAT(post(HttpServer::RefusedUrl()), StartsWith("! network error: url="));
    // One request for the form and one for the missing page, so the 404 was not tried again. The
    // refused one went to another address.
    ASSERT_THAT(Server.Requests(), SizeIs(2));
    EXPECT_EQ(Server.Requests()[0].Form["who"].Content, "Ada");
}

} // namespace
} // namespace Zeph::Testing
