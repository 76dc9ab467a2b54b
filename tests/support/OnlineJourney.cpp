/*
 * Gives a journey a content server of its own, whose address goes into the options before the game
 * can start. The waits run in real time and poll the shared promotion objects until they are idle.
 */
#include "support/OnlineJourney.h"

#include "engine/platform/Files.h"
#include "frontend/promotions/PromoManager.h"
#include "frontend/promotions/PromoTiles.h"
#include "layout/Resolution.h"

#include <filesystem>

namespace doraven::test {

OnlineJourney::OnlineJourney()
{
    options.contentUrl = server.url();
}

OnlineJourney::~OnlineJourney()
{
    // `server` is destroyed before the base class, so the game has to be stopped here.
    kill();
}

void OnlineJourney::waitForDownloads(Caller caller)
{
    const auto isIdle = [] {
        return !PromoTiles::sharedTiles().isRefreshing() && !PromoManager::sharedManager().isDownloading();
    };
    waitInRealTimeUntil(isIdle, kTimeLimit, caller);
}

Dialog OnlineJourney::update(Caller caller)
{
    waitForDownloads(caller);
    tap(Resolution::IPhone_Update_Button, caller);
    waitInRealTimeUntil([this] { return dialog() != nullptr; }, kTimeLimit, caller);
    waitForDownloads(caller);
    // Copied before the answer, so that the result does not need the dialog to stay.
    Dialog shown = *dialog();
    answer(Answer::ok, caller);
    return shown;
}

std::map<std::string, std::string> OnlineJourney::homeFiles() const
{
    std::map<std::string, std::string> found;
    for (const auto& entry : std::filesystem::directory_iterator(home.path()))
        found[entry.path().filename()] = files::read(entry.path()).value_or("");
    return found;
}

} // namespace doraven::test
