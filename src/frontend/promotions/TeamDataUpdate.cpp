#include "frontend/promotions/TeamDataUpdate.h"

#include "core/Documents.h"
#include "core/GameState.h"
#include "core/HttpManager.h"
#include "core/Notifications.h"
#include "core/TeamFile.h"
#include "core/WebAddresses.h"
#include "engine/data/Json.h"
#include "engine/platform/Files.h"
#include "frontend/promotions/PromoManager.h"

#include <vector>

namespace doraven {
namespace {

constexpr char kTeamsOnServer[] = "db/doraven/teamData.json";
constexpr char kIplTeamsOnServer[] = "db/doraven/teamIPLData.json";

/// Nothing, unless the text is a team file that can take the place of the shipped one.
Value parseRemoteJsonForGameData(std::string_view text, std::string_view file)
{
    const Value document = parseJson(text).root;
    return TeamFile::fromDocument(document, file).canStandInFor(TeamFile::loadShipped(file)) ? document : Value();
}

} // namespace

void TeamDataUpdate::updateTeamsData()
{
    request(kTeamsOnServer, &TeamDataUpdate::onTeamsDataRequestCompleted);
}

void TeamDataUpdate::updateIplTeamsData()
{
    request(kIplTeamsOnServer, &TeamDataUpdate::onIplTeamsDataRequestCompleted);
}

void TeamDataUpdate::updateMoreGamesData()
{
    request(PromoManager::kListOnServer, &TeamDataUpdate::onGamesDataRequestCompleted);
}

void TeamDataUpdate::request(const char* pathOnServer, Callback callback)
{
    const auto onCompleted = [this, callback](const HttpResponse& response) {
        if (response.succeeded)
            (this->*callback)(response.body);
        else
            end(Outcome::failed);
    };
    m_request =
        HttpManager::sharedManager().getRequest(WebAddresses::sharedAddresses().contentUrl(pathOnServer), onCompleted);
    if (!m_request) {
        // The manager has told the player that the device is offline. The cancel may destroy the update.
        const std::function<void()> cancel = m_cancel;
        cancel();
    }
}

void TeamDataUpdate::onTeamsDataRequestCompleted(const std::string& body)
{
    newTeams = parseRemoteJsonForGameData(body, kCountriesFile);
    if (!newTeams)
        return end(Outcome::refused);
    updateIplTeamsData();
}

void TeamDataUpdate::onIplTeamsDataRequestCompleted(const std::string& body)
{
    newIplTeams = parseRemoteJsonForGameData(body, kIplTeamsFile);
    if (!newIplTeams)
        return end(Outcome::refused);
    updateMoreGamesData();
}

void TeamDataUpdate::onGamesDataRequestCompleted(const std::string& body)
{
    // The list of games is no part of the teams: one that cannot be used is not blamed on them.
    const Value games = PromoManager::parseRemoteJsonForGamesData(body);
    if (!save(games))
        return end(Outcome::unsaved);
    GameState::sharedGameState().loadAllTeams();
    if (games) {
        PromoManager::sharedManager().setMoreGamesList(games);
        PromoManager::sharedManager().saveImages();
    }
    end(Outcome::installed);
}

void TeamDataUpdate::end(Outcome outcome)
{
    m_outcome = outcome;
    postNotification(outcome == Outcome::installed ? notification::kDataUpdateComplete : notification::kDataUpdateFail);
}

bool TeamDataUpdate::save(const Value& games) const
{
    std::vector<std::pair<std::string, Value>> documents = {{kIplTeamsFile, newIplTeams}, {kCountriesFile, newTeams}};
    if (games)
        documents.emplace(documents.begin(), PromoManager::kListFile, games);
    const auto staged = [](const std::string& name) { return name + ".new"; };

    // All are written before any is put in place, so that a full disk replaces nothing.
    bool saved = true;
    for (const auto& [name, document] : documents)
        saved = saved && saveDataToJson(document, staged(name));
    for (const auto& [name, document] : documents) {
        saved = saved && files::rename(savedPath(staged(name)), savedPath(name));
        files::remove(savedPath(staged(name)));
    }
    return saved;
}

} // namespace doraven
