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

/// Nothing, unless the answer is a dated team file that can take the place of the shipped one.
Value parseRemoteJsonForGameData(const HttpResponse& response, std::string_view file)
{
    if (!response.succeeded)
        return {};
    const Value document = parseJson(response.body).root;
    const TeamFile downloaded = TeamFile::fromDocument(document, file);
    const bool usable = !downloaded.lastUpdated.empty() && downloaded.canStandInFor(TeamFile::loadShipped(file));
    return usable ? document : Value();
}

void fail()
{
    postNotification(notification::kDataUpdateFail);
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
    m_request = HttpManager::sharedManager().getRequest(WebAddresses::sharedAddresses().contentUrl(pathOnServer),
                                                        std::bind_front(callback, this));
    if (!m_request)
        postNotification(notification::kDataUpdateComplete);
}

void TeamDataUpdate::onTeamsDataRequestCompleted(const HttpResponse& response)
{
    newTeams = parseRemoteJsonForGameData(response, kCountriesFile);
    if (!newTeams)
        return fail();
    updateIplTeamsData();
}

void TeamDataUpdate::onIplTeamsDataRequestCompleted(const HttpResponse& response)
{
    newIplTeams = parseRemoteJsonForGameData(response, kIplTeamsFile);
    if (!newIplTeams)
        return fail();
    updateMoreGamesData();
}

void TeamDataUpdate::onGamesDataRequestCompleted(const HttpResponse& response)
{
    const Value games = response.succeeded ? PromoManager::parseRemoteJsonForGamesData(response.body) : Value();
    if (!games || !save(games))
        return fail();
    GameState::sharedGameState().loadAllTeams();
    PromoManager::sharedManager().setMoreGamesList(games);
    m_installed = true;
    postNotification(notification::kDataUpdateComplete);
    PromoManager::sharedManager().saveImages();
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
