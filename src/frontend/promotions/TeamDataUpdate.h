#pragma once

#include "engine/data/Value.h"

#include <memory>
#include <string>

namespace doraven {

struct HttpResponse;

/// Downloads the countries, the IPL's teams and the more-games list, in that order, and installs them only if all
/// three can be used. It ends by posting "DataUpdateComplete" or "DataUpdateFail"; destroying it cancels it.
class TeamDataUpdate {
public:
    /// The first step; each answer starts the next.
    void updateTeamsData();

    /// False after a "DataUpdateComplete" that only says that the device is offline.
    bool isInstalled() const { return m_installed; }
    /// True after a "DataUpdateFail" for an answer that arrived whole but that the game cannot use.
    bool isRefused() const { return m_refused; }

private:
    /// Takes the body of an answer that arrived whole.
    using Callback = void (TeamDataUpdate::*)(const std::string&);

    void updateIplTeamsData();
    void updateMoreGamesData();
    void request(const char* pathOnServer, Callback callback);
    /// Posting may destroy the update, so it is the last thing that any of these does with it.
    void onTeamsDataRequestCompleted(const std::string& body);
    void onIplTeamsDataRequestCompleted(const std::string& body);
    void onGamesDataRequestCompleted(const std::string& body);
    void fail();
    /// Of an answer that cannot be used.
    void refuse();
    bool save(const Value& games) const;

    Value newTeams;
    Value newIplTeams;
    std::shared_ptr<void> m_request;
    bool m_installed = false;
    bool m_refused = false;
};

} // namespace doraven
