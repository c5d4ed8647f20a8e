#pragma once
// The real web client, on libcurl's multi interface: each poll of a request moves its
// transfer on without waiting, so everything stays on the main thread. Only http and
// https are spoken, certificates are checked, no proxy is taken from the environment, and
// a body larger than maxBodyBytes ends the transfer as a network error.

#include <cstddef>
#include <memory>
#include <string>

#include "engine/web_request.h"

namespace Fenwold {

class CurlWebClient final : public WebClient {
public:
    long connectTimeoutMs = 10000;
    long timeoutMs = 20000;  // the whole transfer
    std::size_t maxBodyBytes = 1 << 20;
    std::string userAgent = "FenwoldSudoku";

    CurlWebClient();
    std::shared_ptr<WebRequest> Get(const std::string& url) override;

private:
    struct Library;
    std::shared_ptr<Library> library;  // kept by every request, so it outlives them
};

}  // namespace Fenwold
