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
            fail();
    };
    m_request =
        HttpManager::sharedManager().getRequest(WebAddresses::sharedAddresses().contentUrl(pathOnServer), onCompleted);
    if (!m_request)
        postNotification(notification::kDataUpdateComplete);
}

void TeamDataUpdate::onTeamsDataRequestCompleted(const std::string& body)
{
    newTeams = parseRemoteJsonForGameData(body, kCountriesFile);
    if (!newTeams)
        return refuse();
    updateIplTeamsData();
}

void TeamDataUpdate::onIplTeamsDataRequestCompleted(const std::string& body)
{
    newIplTeams = parseRemoteJsonForGameData(body, kIplTeamsFile);
    if (!newIplTeams)
        return refuse();
    updateMoreGamesData();
}

void TeamDataUpdate::onGamesDataRequestCompleted(const std::string& body)
{
    const Value games = PromoManager::parseRemoteJsonForGamesData(body);
    if (!games)
        return refuse();
    if (!save(games))
        return fail();
    GameState::sharedGameState().loadAllTeams();
    PromoManager::sharedManager().setMoreGamesList(games);
    m_installed = true;
    postNotification(notification::kDataUpdateComplete);
    PromoManager::sharedManager().saveImages();
}

void TeamDataUpdate::fail()
{
    postNotification(notification::kDataUpdateFail);
}

void TeamDataUpdate::refuse()
{
    m_refused = true;
    fail();
}

bool TeamDataUpdate::save(const Value& games) const
{
    const std::pair<std::string, Value> documents[] = {
        {PromoManager::kListFile, games}, {kIplTeamsFile, newIplTeams}, {kCountriesFile, newTeams}};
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
