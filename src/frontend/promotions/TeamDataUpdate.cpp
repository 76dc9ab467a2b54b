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

#include <ranges>

namespace doraven {
namespace {

struct Step {
    const char* pathOnServer;
    const char* file;
    bool holdsTeams;
};

constexpr Step kSteps[] = {
    {"db/doraven/teamData.json", kCountriesFile, true},
    {"db/doraven/teamIPLData.json", kIplTeamsFile, true},
    {PromoManager::kListOnServer, PromoManager::kListFile, false},
};

/// Nothing, unless the text is a dated team file that can take the place of the shipped one.
Value parseRemoteJsonForGameData(std::string_view text, std::string_view file)
{
    const Value document = parseJson(text).root;
    const TeamFile downloaded = TeamFile::fromDocument(document, file);
    const TeamFile shipped = TeamFile::fromDocument(parseJson(getDataFromJson(file)).root, file);
    return !downloaded.lastUpdated.empty() && downloaded.canStandInFor(shipped) ? document : Value();
}

Value usableDocument(const HttpResponse& response, const Step& step)
{
    if (!response.succeeded)
        return {};
    return step.holdsTeams ? parseRemoteJsonForGameData(response.body, step.file)
                           : PromoManager::parseRemoteJsonForGamesData(response.body);
}

} // namespace

void TeamDataUpdate::request()
{
    m_request = HttpManager::sharedManager().getRequest(
        WebAddresses::sharedAddresses().contentUrl(kSteps[m_documents.size()].pathOnServer),
        [this](const HttpResponse& response) { onRequestCompleted(response); });
    if (!m_request)
        postNotification(notification::kDataUpdateComplete);
}

// Posting may destroy the update, so it is the last thing that any path does.
void TeamDataUpdate::onRequestCompleted(const HttpResponse& response)
{
    Value document = usableDocument(response, kSteps[m_documents.size()]);
    if (!document)
        return postNotification(notification::kDataUpdateFail);
    m_documents.push_back(std::move(document));
    if (m_documents.size() < std::size(kSteps))
        return request();

    m_installed = install();
    const bool installed = m_installed;
    postNotification(installed ? notification::kDataUpdateComplete : notification::kDataUpdateFail);
    if (installed)
        PromoManager::sharedManager().saveImages();
}

bool TeamDataUpdate::install() const
{
    // All are written before any is put in place, so that a full disk replaces nothing.
    const auto staged = [](const Step& step) { return std::string(step.file) + ".new"; };
    bool saved = true;
    for (size_t step = 0; step < std::size(kSteps); ++step)
        saved = saved && saveDataToJson(m_documents[step], staged(kSteps[step]));
    for (const Step& step : kSteps | std::views::reverse) {
        saved = saved && files::rename(savedPath(staged(step)), savedPath(step.file));
        files::remove(savedPath(staged(step)));
    }
    if (!saved)
        return false;
    GameState::sharedGameState().loadAllTeams();
    PromoManager::sharedManager().setMoreGamesList(m_documents.back());
    return true;
}

} // namespace doraven
