/*
 * Runs HTTP GET requests that advance only when they are polled. Get starts a transfer and hands
 * back a request; the caller then calls IsDone until it is true and reads Response. Each poll lets
 * libcurl do whatever work is ready, which fills the body through the write callback, and the
 * transfer's final message becomes the response. Failures before or during a transfer arrive the
 * same way, as a finished request holding a network error. Requests share ownership of libcurl's
 * global state.
 */
#include "platform/desktop/curl_web_client.h"

#include <curl/curl.h>

namespace Fenwold {

// Global cleanup must pair with a successful init and come after the last handle is freed, hence
// the stored result and the shared ownership.
struct CurlWebClient::Library {
    CURLcode initResult = curl_global_init(CURL_GLOBAL_DEFAULT);
    ~Library() {
        if (initResult == CURLE_OK) curl_global_cleanup();
    }
};

namespace {

// An answer known before any transfer starts, so that callers poll it like any other request.
class DoneRequest final : public WebRequest {
public:
    explicit DoneRequest(WebResponse r) : response(std::move(r)) {}
    bool IsDone() override { return true; }
    const WebResponse& Response() const override { return response; }

private:
    WebResponse response;
};

class CurlRequest final : public WebRequest {
public:
    CurlRequest(std::shared_ptr<void> keepLibrary, std::size_t maxBody)
        : library(std::move(keepLibrary)), maxBodyBytes(maxBody) {}
    // Dropping an unfinished request cancels it. The easy handle leaves the multi handle before
    // either is freed, and the library member is released only after this body has run.
    ~CurlRequest() override {
        if (multi && easy) curl_multi_remove_handle(multi, easy);
        if (easy) curl_easy_cleanup(easy);
        if (multi) curl_multi_cleanup(multi);
    }
    // libcurl holds the addresses of this object and its errorText, so the object must stay where
    // it is.
    CurlRequest(const CurlRequest&) = delete;
    CurlRequest& operator=(const CurlRequest&) = delete;

    // False when the handles could not be made; the response then says why.
    bool Begin(const std::string& url, const CurlWebClient& client) {
        easy = curl_easy_init();
        multi = curl_multi_init();
        if (!easy || !multi)
            return Finish(WebResponse::NetworkError("Could not start a web request"));
        errorText[0] = '\0';
        curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
        curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
        // Redirects are limited separately, so a server cannot lead the transfer to another scheme
        // such as file.
        curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 5L);
        curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
        curl_easy_setopt(easy, CURLOPT_PROXY, "");  // never a proxy from the environment
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, client.connectTimeoutMs);
        curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, client.timeoutMs);
        curl_easy_setopt(easy, CURLOPT_USERAGENT, client.userAgent.c_str());
        curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, errorText);
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &CurlRequest::Write);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
        if (curl_multi_add_handle(multi, easy) != CURLM_OK)
            return Finish(WebResponse::NetworkError("Could not start a web request"));
        return true;
    }

    bool IsDone() override {
        // Also keeps a request that failed to start from reaching libcurl with a null handle.
        if (done) return true;
        int running = 0;
        if (curl_multi_perform(multi, &running) != CURLM_OK)
            return Finish(WebResponse::NetworkError("The web request failed"));
        int left = 0;
        // The multi handle carries one transfer, so a done message can only be this one's.
        while (CURLMsg* message = curl_multi_info_read(multi, &left)) {
            if (message->msg == CURLMSG_DONE) return Finish(ResultOf(message->data.result));
        }
        return false;
    }
    const WebResponse& Response() const override { return response; }

private:
    static std::size_t Write(char* data, std::size_t size, std::size_t count, void* self) {
        auto* request = static_cast<CurlRequest*>(self);
        const std::size_t bytes = size * count;
        // A body of exactly maxBodyBytes passes: with 1048576 allowed, the byte after that ends
        // the transfer.
        if (request->body.size() + bytes > request->maxBodyBytes) {
            request->bodyTooLarge = true;
            return 0;  // ends the transfer
        }
        request->body.append(data, bytes);
        return bytes;
    }

    WebResponse ResultOf(CURLcode code) {
        // Checked first, because the refused write would otherwise show up as libcurl's general
        // write error.
        if (bodyTooLarge) return WebResponse::NetworkError("The response is too large");
        if (code != CURLE_OK)
            return WebResponse::NetworkError(errorText[0] ? errorText : curl_easy_strerror(code));
        long status = 0;
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
        // An HTTP error such as 404 still counts as Ok here, with its status. The body is moved
        // out, so this runs once per request.
        return WebResponse::Ok(std::move(body), status);
    }

    bool Finish(WebResponse r) {
        response = std::move(r);
        done = true;
        return true;
    }

    std::shared_ptr<void> library;
    std::size_t maxBodyBytes = 0;
    CURL* easy = nullptr;
    CURLM* multi = nullptr;
    char errorText[CURL_ERROR_SIZE] = {};
    std::string body;
    bool bodyTooLarge = false;
    bool done = false;
    WebResponse response;
};

}  // namespace

CurlWebClient::CurlWebClient() : library(std::make_shared<Library>()) {}

std::shared_ptr<WebRequest> CurlWebClient::Get(const std::string& url) {
    if (url.empty())
        return std::make_shared<DoneRequest>(WebResponse::NetworkError("No address to request"));
    if (library->initResult != CURLE_OK)
        return std::make_shared<DoneRequest>(
            WebResponse::NetworkError("The web library could not start"));
    auto request = std::make_shared<CurlRequest>(library, maxBodyBytes);
    // The client's settings are read during this call; changing them later affects only new
    // requests.
    request->Begin(url, *this);
    return request;
}

}  // namespace Fenwold
