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
    bool followsRedirects = true;
};

struct HttpResponse {
    /// The body is held whole in memory until it has arrived, so that a failed download leaves no part of a file,
    /// which would then count as saved and never be fetched again. This keeps a server from filling that memory.
    static constexpr size_t kLargestBody = 8 << 20;

    /// The whole body arrived, with a status from 200 to 299: an error page that arrives whole is no download.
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

/// Gets a file within 15 seconds, and follows no redirect; for a background job.
HttpResponse download(const std::string& url, const std::stop_token& stop);
/// Downloads a link into a file. A failure leaves the path as it was, and a folder that does not exist fails before
/// anything is asked.
bool URLtoFile(const std::string& url, const std::string& path, const std::stop_token& stop);

} // namespace doraven
