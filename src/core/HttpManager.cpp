/*
 * Turns each kind of call into an `HttpRequest` and passes it through one gate, `sendIfOnline`,
 * which tests the connection before the shared client gets the request. The callback is moved at
 * each step, so it travels with its request down to the client.
 */
#include "core/HttpManager.h"

#include "core/DVHelper.h"
#include "core/Documents.h"
#include "engine/platform/Activity.h"

namespace doraven {
namespace {

HttpClient::Ticket sendIfOnline(HttpRequest request, HttpClient::Callback callback)
{
    if (DVHelper::sharedHelper().isInternetConnected())
        return HttpClient::sharedClient().send(std::move(request), std::move(callback));
    showMessageBox("Please make sure you are connected to the Internet and try again", kErrorTitle);
    // The callback is destroyed here without being called, so a caller learns only from the null
    // ticket that nothing was sent.
    return nullptr;
}

} // namespace

HttpManager::Ticket HttpManager::getRequest(const std::string& url, Callback callback, const std::string& header)
{
    return sendIfOnline({url, HttpMethod::get, {header}}, std::move(callback));
}

HttpManager::Ticket HttpManager::postRequest(const std::string& url, const std::string& body, Callback callback,
                                             const std::string& header)
{
    return sendIfOnline({url, HttpMethod::post, {header}, body}, std::move(callback));
}

HttpManager::Ticket HttpManager::putRequest(const std::string& url, const std::string& body, Callback callback,
                                            const std::string& firstHeader, const std::string& secondHeader)
{
    // The caller's headers enclose the two fixed ones: `secondHeader` comes first in the list and
    // `firstHeader` last.
    const std::vector<std::string> headers = {secondHeader, "Content-Type: application/json",
                                              "Accept: application/json", firstHeader};
    return sendIfOnline({url, HttpMethod::put, headers, body}, std::move(callback));
}

HttpManager::Ticket HttpManager::deleteRequest(const std::string& url, Callback callback)
{
    return sendIfOnline({url, HttpMethod::erase}, std::move(callback));
}

} // namespace doraven
