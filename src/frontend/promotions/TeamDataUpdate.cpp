#include "frontend/promotions/TeamDataUpdate.h"

#include "core/Documents.h"
#include "core/GameState.h"
#include "core/HttpManager.h"
#include "core/Notifications.h"
#include "core/TeamFile.h"
#include "core/WebAddresses.h"
#include "engine/base/Numbers.h"
#include "engine/data/Json.h"
#include "engine/platform/Files.h"
#include "frontend/promotions/PromoManager.h"

#include <algorithm>

namespace doraven {
namespace {

constexpr char kTeamsOnServer[] = "db/doraven/teamData.json";
constexpr char kIplTeamsOnServer[] = "db/doraven/teamIPLData.json";

/// The saved and the shipped team files are ranked by their dates as texts, which works only for "%Y-%m-%d" in full:
/// any other text could put the download before every later release of the game, and would be shown as its date.
bool isFullDate(std::string_view text)
{
    const auto digits = [&](size_t from, size_t count) {
        return std::ranges::all_of(text.substr(from, count),
                                   [](char letter) { return letter >= '0' && letter <= '9'; });
    };
    if (text.size() != 10 || text[4] != '-' || text[7] != '-' || !digits(0, 4) || !digits(5, 2) || !digits(8, 2))
        return false;
    const int month = leadingInt(text.substr(5, 2));
    const int day = leadingInt(text.substr(8, 2));
    return month >= 1 && month <= 12 && day >= 1 && day <= 31;
}

/// Nothing, unless the answer is a dated team file that can take the place of the shipped one.
Value parseRemoteJsonForGameData(const HttpResponse& response, std::string_view file)
{
    if (!response.succeeded)
        return {};
    const Value document = parseJson(response.body).root;
    const TeamFile downloaded = TeamFile::fromDocument(document, file);
    const bool usable = isFullDate(downloaded.lastUpdated) && downloaded.canStandInFor(TeamFile::loadShipped(file));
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
    const Value games = PromoManager::parseRemoteJsonForGamesData(response);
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
