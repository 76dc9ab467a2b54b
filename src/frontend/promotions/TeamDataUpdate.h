#pragma once

#include "engine/data/Value.h"

#include <memory>

namespace doraven {

struct HttpResponse;

/// Downloads the countries, the IPL's teams and the more-games list, in that order, and installs them only if all
/// three can be used. It ends by posting "DataUpdateComplete" or "DataUpdateFail"; destroying it cancels it.
class TeamDataUpdate {
public:
    void start() { request(); }

    /// False after a "DataUpdateComplete" that only says that the device is offline.
    bool isInstalled() const { return m_installed; }

private:
    void request();
    void onRequestCompleted(const HttpResponse& response);
    bool install() const;

    /// Those that have come so far.
    std::vector<Value> m_documents;
    std::shared_ptr<void> m_request;
    bool m_installed = false;
};

} // namespace doraven
