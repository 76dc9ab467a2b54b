/*
 * Carries out single HTTP transfers with libcurl, blocking the calling thread. Each transfer gets
 * a fresh handle, and its outcome comes back as a response with body, status and success flag; the
 * downloads build on it with fixed time-outs and without redirects. The library is set up once by
 * a separate call, which belongs before the first worker thread, as in the constructor of
 * HttpClient. A stop token is checked before the start and then polled while curl runs.
 */
#include "engine/net/HttpTransfer.h"

#include "engine/base/Log.h"
#include "engine/platform/Files.h"

#include <curl/curl.h>

#include <array>
#include <filesystem>
#include <memory>

namespace doraven {
namespace {

/// Any other scheme in a link from the server, a picture's for one, could name a file of this device.
constexpr const char* kProtocols = "http,https";
constexpr long kMostRedirects = 5;
constexpr HttpTimeouts kDownloadTimeouts{15, 15};

using Handle = std::unique_ptr<CURL, decltype(&curl_easy_cleanup)>;
using HeaderList = std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)>;

size_t appendToBody(char* bytes, size_t itemSize, size_t count, void* destination)
{
    // Curl takes a count other than the one it offered as a write error, so the 0 for a body that
    // would pass the limit ends the transfer as failed. A body of exactly the limit is still
    // accepted.
    std::string& body = *static_cast<std::string*>(destination);
    const size_t length = itemSize * count;
    if (body.size() + length > HttpResponse::kLargestBody)
        return 0;
    body.append(bytes, length);
    return length;
}

int abortIfStopped(void* stop, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
{
    // A result other than 0 makes curl abort the transfer, which is how a stop request ends one
    // midway.
    return static_cast<const std::stop_token*>(stop)->stop_requested() ? 1 : 0;
}

HeaderList headerList(const std::vector<std::string>& lines)
{
    HeaderList list(nullptr, curl_slist_free_all);
    // Ownership is released before each append, because curl returns the same head once the list
    // has one, and reset would free it while it is in use. Without lines the list stays null.
    for (const std::string& line : lines)
        list.reset(curl_slist_append(list.release(), line.c_str()));
    return list;
}

void setMethod(CURL* curl, const HttpRequest& request)
{
    if (request.method == HttpMethod::post || request.method == HttpMethod::put) {
        // The explicit size lets a body with zero bytes go out whole. Curl does not copy the body,
        // so the request must outlive the transfer.
        curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body.size()));
        curl_easy_setopt(curl, CURLOPT_POSTFIELDS, request.body.data());
    }
    // The fields above have made a PUT a POST, and here only its verb is replaced. A DELETE is
    // sent without the body, and a GET is what curl does by default.
    if (request.method == HttpMethod::put || request.method == HttpMethod::erase)
        curl_easy_setopt(curl, CURLOPT_CUSTOMREQUEST, request.method == HttpMethod::put ? "PUT" : "DELETE");
}

void setLimits(CURL* curl, const HttpRequest& request, const HttpTimeouts& timeouts, const std::stop_token& stop)
{
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, kProtocols);
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, request.followsRedirects ? 1L : 0L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, kMostRedirects);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, static_cast<long>(timeouts.connect));
    // This limits the whole transfer and not a single wait: with 15, a download still running
    // after 15 seconds fails.
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, static_cast<long>(timeouts.read));
    // Time-outs by signal do not work on a worker thread.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    // Progress reports are off by default, and without them abortIfStopped would not be called.
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, abortIfStopped);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &stop);
}

} // namespace

void prepareHttpTransfers()
{
    [[maybe_unused]] static const CURLcode kOnce = curl_global_init(CURL_GLOBAL_DEFAULT);
}

HttpResponse transfer(const HttpRequest& request, const HttpTimeouts& timeouts, const std::stop_token& stop)
{
    HttpResponse response;
    // The response, the buffer and the headers are declared before the handle, so they are
    // destroyed after it and curl's pointers to them hold until its cleanup.
    std::array<char, CURL_ERROR_SIZE> error{};
    const HeaderList headers = headerList(request.headers);
    const Handle handle(curl_easy_init(), curl_easy_cleanup);
    CURL* curl = handle.get();
    if (!curl || stop.stop_requested())
        return response;

    curl_easy_setopt(curl, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers.get());
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, appendToBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &response.body);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, error.data());
    setMethod(curl, request);
    setLimits(curl, request, timeouts, stop);

    const CURLcode result = curl_easy_perform(curl);
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &response.status);
    // Both tests are needed: a 404 is a completed transfer for curl, and a 200 can break off
    // midway. The division accepts 200 to 299, so a redirect that is not followed, such as 302,
    // fails.
    response.succeeded = result == CURLE_OK && response.status / 100 == 2;
    if (!response.succeeded)
        logInfo("%s failed with status %ld %s", request.url.c_str(), response.status, error.data());
    return response;
}

HttpResponse download(const std::string& url, const std::stop_token& stop)
{
    return transfer({.url = url, .followsRedirects = false}, kDownloadTimeouts, stop);
}

bool URLtoFile(const std::string& url, const std::string& path, const std::stop_token& stop)
{
    // The folder is checked first, so nothing is fetched that could not be stored. A bare file
    // name has an empty parent path and is refused as well.
    std::error_code error;
    if (!std::filesystem::is_directory(std::filesystem::path(path).parent_path(), error))
        return false;
    const HttpResponse response = download(url, stop);
    return response.succeeded && files::write(path, response.body);
}

} // namespace doraven
