#include "frontend/promotions/PromoManager.h"

#include "core/DVHelper.h"
#include "core/Documents.h"
#include "core/GameState.h"
#include "core/HttpManager.h"
#include "core/Notifications.h"
#include "core/WebAddresses.h"
#include "engine/base/Log.h"
#include "engine/data/Json.h"
#include "engine/platform/Files.h"
#include "frontend/promotions/ServerPictures.h"

#include <algorithm>
#include <utility>

namespace doraven {
namespace {

/// Each text of an entry, under its key in the list.
constexpr std::pair<const char*, std::string MoreGamesEntry::*> kEntryTexts[] = {
    {"name", &MoreGamesEntry::name},           {"description", &MoreGamesEntry::description},
    {"whatsNew", &MoreGamesEntry::whatsNew},   {"imageURL", &MoreGamesEntry::imageURL},
    {"videoURL", &MoreGamesEntry::videoURL},   {"downloadURL", &MoreGamesEntry::downloadURL},
    {"customURL", &MoreGamesEntry::customURL}, {"packageName", &MoreGamesEntry::packageName},
};

/// Nothing, unless the document is an array of objects.
Value gamesIn(const Value& document)
{
    return document.isArray() && std::ranges::all_of(document.items(), &Value::isDictionary) ? document : Value();
}

} // namespace

bool MoreGamesEntry::isInstalled() const
{
    return DVHelper::sharedHelper().canOpenUrl(customURL, packageName);
}

Value PromoManager::parseRemoteJsonForGamesData(std::string_view text)
{
    return gamesIn(parseDocument(text));
}

std::string PromoManager::getSavedImageName(const MoreGamesEntry& entry)
{
    logInfo("imageName is : %s ", serverPictureName(entry.imageURL).c_str());
    return savedPathOf(entry);
}

std::string PromoManager::savedPathOf(const MoreGamesEntry& entry)
{
    const std::string name = serverPictureName(entry.imageURL);
    return name.empty() ? name : GameState::sharedGameState().fileSavingFolder + name;
}

bool PromoManager::hasSavedList()
{
    return files::exists(savedPath(kListFile));
}

void PromoManager::setMoreGamesList(const Value& document)
{
    // A download that is under way belongs to the old list.
    m_download.reset();
    moreGamesList.clear();
    for (const Value& entry : document.items()) {
        MoreGamesEntry& game = moreGamesList.emplace_back();
        for (const auto& [key, text] : kEntryTexts)
            game.*text = entry[key].text();
        game.loaded = entry.clone();
        if (const Value& paid = entry["paid"])
            game.loaded.set("paid", Value(paid.toBool() ? "1" : "0"));
    }
}

void PromoManager::loadMoreGamesData()
{
    setMoreGamesList(parseDocument(getDataFromJson(kListFile, kListFile)));
}

void PromoManager::startDownloadingMoreGamesData()
{
    // The saved list serves until the new one has come, and if it never does: a failed download would otherwise leave
    // the list empty for the rest of the session. Only the answer is reported to the player, so a saved list that does
    // not parse is passed over in silence.
    setMoreGamesList(gamesIn(parseJson(getDataFromJson(kListFile, kListFile)).root));
    m_download = HttpManager::sharedManager().getRequest(
        WebAddresses::sharedAddresses().contentUrl(kListOnServer),
        [this](const HttpResponse& response) { onGamesDataRequestCompleted(response); });
}

void PromoManager::onGamesDataRequestCompleted(const HttpResponse& response)
{
    m_download.reset();
    if (!response.succeeded)
        return fail();
    // A list that cannot be used is no fault of the connection: the old list stays.
    const Value list = parseRemoteJsonForGamesData(response.body);
    if (!list)
        return;
    // A list that cannot be saved arrived all the same: it serves for the session, and the warning tells of the disk.
    saveDataToJson(list, kListFile);
    setMoreGamesList(list);
    saveImages();
}

// Every chain starts from the first icon, also after one that failed: going on from the icon after it would leave
// the failed icon, and every one before it, unasked until a chain ran to its end.
void PromoManager::fetchIcon(size_t index)
{
    m_download.reset();
    if (index >= moreGamesList.size())
        return;
    const MoreGamesEntry& entry = moreGamesList[index];
    if (savedPathOf(entry).empty())
        return fail();
    m_download = HttpManager::sharedManager().getRequest(
        entry.imageURL, [this, index](const HttpResponse& response) { onImageDataRequestCompleted(response, index); });
}

void PromoManager::onImageDataRequestCompleted(const HttpResponse& response, size_t imageIndex)
{
    if (!response.succeeded)
        return fail();
    const MoreGamesEntry& entry = moreGamesList[imageIndex];
    const std::string path = getSavedImageName(entry);
    // An icon that is saved already is never replaced. The picture is kept as it came, with its transparency.
    if (!hasServerPicture(path) && !saveServerPicture(response, path))
        return fail();
    fetchIcon(imageIndex + 1);
}

void PromoManager::fail()
{
    m_download.reset();
    postNotification(notification::kDataUpdateFail);
}

} // namespace doraven
