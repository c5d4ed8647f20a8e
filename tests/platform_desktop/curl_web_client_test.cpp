/*
 * Checks the web client against small local servers that the tests start themselves. Whatever HTTP
 * status comes back counts as an answer, while a request that brings no acceptable answer ends as
 * a network error with a text. Get starts a request, which is then polled through IsDone until its
 * response can be read; AwaitResponse does that polling. One client serves several requests in
 * turn, so each later one also shows that the client is still usable.
 */
#include "platform/desktop/curl_web_client.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "ads/local_http_server.h"

namespace Fenwold {
namespace {

using testing::LocalHttpServer;

// Polls as a frame loop would, with a generous bound so a broken client cannot hang the run.
const WebResponse& AwaitResponse(WebRequest& request) {
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!request.IsDone() && std::chrono::steady_clock::now() < giveUp)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    // An ASSERT cannot stand in a function that returns a value, so after a timeout the failure is
    // noted and the caller's checks still run.
    EXPECT_TRUE(request.IsDone());
    return request.Response();
}

TEST(CurlWebClient, AnAnswerOfAnyStatusIsNoNetworkError) {
    const struct {
        int status;
        const char* body;
    } cases[] = {
        {200, "{\"is_request_in_eea_or_unknown\":false}"}, {204, ""}, {404, "gone"}, {503, "busy"}};
    CurlWebClient client;
    for (const auto& c : cases) {
        LocalHttpServer server(c.status, c.body);
        auto request = client.Get(server.Url("/probe"));
        const WebResponse& response = AwaitResponse(*request);
        EXPECT_FALSE(response.networkError) << c.status << ": " << response.error;
        EXPECT_EQ(response.statusCode, c.status);
        EXPECT_EQ(response.body, c.body);
        EXPECT_EQ(response.IsErrorStatus(), c.status >= 400);
        // Exactly one request arrived: the client does not try again by itself, not even after a
        // 503.
        EXPECT_EQ(server.Served(), 1);
    }
}

TEST(CurlWebClient, NoServerEmptyAddressForeignSchemeAndOversizedBodyAreNetworkErrors) {
    CurlWebClient client;
    // The big server's body of 64 bytes is four times this limit.
    client.maxBodyBytes = 16;
    LocalHttpServer big(200, std::string(64, 'x'));
    testing::RefusingPort refusing;
    const struct {
        std::string url;
        const char* error;  // part of the error text; empty: any
    } cases[] = {{refusing.Url(), ""},
                 {"", "No address to request"},
                 {"file:///etc/hostname", ""},
                 {big.Url(), "The response is too large"}};
    for (const auto& c : cases) {
        auto request = client.Get(c.url);
        const WebResponse& response = AwaitResponse(*request);
        EXPECT_TRUE(response.networkError) << c.url;
        EXPECT_FALSE(response.error.empty()) << c.url;
        EXPECT_NE(response.error.find(c.error), std::string::npos) << response.error;
        EXPECT_EQ(response.ErrorText(), response.error);
    }
}

TEST(CurlWebClient, AnAbandonedRequestLeavesNothingBehind) {
    LocalHttpServer server(200, "ok");
    CurlWebClient client;
    {
        auto request = client.Get(server.Url());
        request->IsDone();  // started, then dropped mid-transfer
    }
    // The same client is used again, so a dropped transfer must not disturb the next one.
    auto again = client.Get(server.Url());
    EXPECT_EQ(AwaitResponse(*again).body, "ok");
}

}  // namespace
}  // namespace Fenwold
