#pragma once

#include "engine/base/Shared.h"
#include "engine/net/HttpClient.h"

namespace doraven {

/// The game's requests. While the device is offline each shows a message box instead, and returns no ticket.
class HttpManager {
public:
    using Ticket = HttpClient::Ticket;
    using Callback = HttpClient::Callback;

    static HttpManager& sharedManager() { return shared<HttpManager>(); }

    [[nodiscard]] Ticket getRequest(const std::string& url, Callback callback, const std::string& header = {});
    [[nodiscard]] Ticket postRequest(const std::string& url, const std::string& body, Callback callback,
                                     const std::string& header);
    /// Sends JSON.
    [[nodiscard]] Ticket putRequest(const std::string& url, const std::string& body, Callback callback,
                                    const std::string& firstHeader, const std::string& secondHeader);
    [[nodiscard]] Ticket deleteRequest(const std::string& url, Callback callback);
};

} // namespace doraven
