#pragma once

#include "engine/data/Value.h"

#include <functional>
#include <memory>
#include <string>

namespace doraven {

struct HttpResponse;

/// Downloads the countries, the IPL's teams and the more-games list, in that order, and installs the teams only if both
/// can be used; a more-games list that cannot be used leaves the saved one. It ends by posting "DataUpdateComplete"
/// or "DataUpdateFail", or offline by its cancel; destroying it cancels it.
class TeamDataUpdate {
public:
    enum class Outcome {
        running,
        /// The new teams are in place.
        installed,
        /// An answer did not arrive whole.
        failed,
        /// Team data arrived whole, but the game cannot use it.
        refused,
        /// Team data that the game can use could not be saved.
        unsaved,
    };

    /// `cancel` ends the update when a step finds the device offline, as the player's Cancel would.
    explicit TeamDataUpdate(std::function<void()> cancel) : m_cancel(std::move(cancel)) {}

    /// The first step; each answer starts the next.
    void updateTeamsData();

    Outcome outcome() const { return m_outcome; }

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
    void end(Outcome outcome);
    /// The list of games only when it can be used.
    bool save(const Value& games) const;

    Value newTeams;
    Value newIplTeams;
    std::function<void()> m_cancel;
    std::shared_ptr<void> m_request;
    Outcome m_outcome = Outcome::running;
};

} // namespace doraven
