#pragma once

#include <stop_token>
#include <string>
#include <vector>

namespace doraven {

enum class HttpMethod { get, post, put, erase };

struct HttpRequest {
    std::string url;
    HttpMethod method = HttpMethod::get;
    std::vector<std::string> headers = {};
    std::string body = {};
};

struct HttpResponse {
    static constexpr size_t kLargestBody = 8 << 20;

    /// The whole body arrived, with a status from 200 to 299.
    bool succeeded = false;
    long status = 0;
    std::string body;
};

/// In seconds.
struct HttpTimeouts {
    int connect = 30;
    /// For the whole transfer.
    int read = 60;
};

/// Readies the library that the transfers use. It must have run on the main loop before the first of them.
void prepareHttpTransfers();

/// Blocks until the transfer ends, or until about a second after `stop` is requested. It speaks only http and https,
/// also when redirected, and checks certificates.
HttpResponse transfer(const HttpRequest& request, const HttpTimeouts& timeouts, const std::stop_token& stop);

/// Downloads a link into a file within 15 seconds; for a background job. A failure leaves the path as it was.
bool URLtoFile(const std::string& url, const std::string& path, const std::stop_token& stop);
inline constexpr HttpTimeouts kDownloadTimeouts{15, 15};

} // namespace doraven
