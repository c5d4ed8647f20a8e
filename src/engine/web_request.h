#pragma once
// Web requests (GET) for the few places the game asks a web server something. A request
// never blocks: its owner polls IsDone() from the main thread (a timed routine's wait does
// that once a frame), so no answer ever arrives on another thread. The real client is
// CurlWebClient; FakeWebClient answers from a script in tests. Registered on the scene as a
// service (Scene::SetService<WebClient>).

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Fenwold {

struct WebResponse {
    bool networkError = false;  // no answer from a server at all (address, connection, timeout)
    std::string error;          // why, when networkError
    long statusCode = 0;        // the server's status, when it answered
    std::string body;

    // A server answered, but with a failure status.
    bool IsErrorStatus() const { return !networkError && statusCode >= 400; }
    // The network error, or the failure status as text; empty when neither.
    std::string ErrorText() const {
        if (networkError) return error;
        if (IsErrorStatus()) return "HTTP status " + std::to_string(statusCode);
        return {};
    }

    static WebResponse Ok(std::string bodyText, long status = 200) {
        WebResponse r;
        r.statusCode = status;
        r.body = std::move(bodyText);
        return r;
    }
    static WebResponse NetworkError(std::string text) {
        WebResponse r;
        r.networkError = true;
        r.error = std::move(text);
        return r;
    }
};

// One request in flight. Dropping it abandons the transfer.
class WebRequest {
public:
    virtual ~WebRequest() = default;
    // Advances the transfer without waiting; true once the response is final.
    virtual bool IsDone() = 0;
    // The final response; only meaningful once IsDone() said true.
    virtual const WebResponse& Response() const = 0;
};

class WebClient {
public:
    virtual ~WebClient() = default;
    // An empty address is answered at once with a network error and contacts nothing.
    virtual std::shared_ptr<WebRequest> Get(const std::string& url) = 0;
};

// Answers every request from a script: per address, the response to give, and whether
// answers are held back until Release(). Addresses without a script get a network error.
class FakeWebClient final : public WebClient {
public:
    std::map<std::string, WebResponse> responses;  // by address
    std::vector<std::string> requested;            // every address asked for, in order
    bool hold = false;                             // new requests stay unanswered

    std::shared_ptr<WebRequest> Get(const std::string& url) override {
        requested.push_back(url);
        auto request = std::make_shared<Request>();
        const auto it = responses.find(url);
        request->response =
            it != responses.end()
                ? it->second
                : WebResponse::NetworkError("No answer scripted for \"" + url + "\"");
        request->done = !hold;
        if (hold) held.push_back(request);
        return request;
    }
    // Answers every held request (with the script as it was when each was made).
    void Release() {
        for (const auto& weak : held)
            if (auto request = weak.lock()) request->done = true;
        held.clear();
    }
    int Count(const std::string& url) const {
        int n = 0;
        for (const auto& u : requested) n += u == url ? 1 : 0;
        return n;
    }

private:
    struct Request final : WebRequest {
        WebResponse response;
        bool done = false;
        bool IsDone() override { return done; }
        const WebResponse& Response() const override { return response; }
    };
    std::vector<std::weak_ptr<Request>> held;
};

}  // namespace Fenwold
