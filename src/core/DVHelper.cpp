/*
 * Forwards requests to the activity, each with a constant from `method`, and adds work of the
 * game's own: resetting statistics, converting old saves, reading achievement flags and choosing
 * between fresh and saved promotions. Conversion, flags and promotions decide what to do from the
 * stored settings. In the forwarding part the order of arguments matters, since they are all
 * strings and the compiler cannot notice a swap.
 */
#include "core/DVHelper.h"

#include "core/ActivityMethods.h"
#include "core/FlurryHelper.h"
#include "core/GameState.h"
#include "core/SettingKeys.h"
#include "core/UpwardCalls.h"
#include "engine/data/Settings.h"
#include "engine/platform/Entropy.h"

#include <charconv>

namespace doraven {
namespace {

// A day of 24 hours counted from the last stamp, not from midnight.
constexpr std::time_t kSecondsBetweenRefreshes = 86400;

std::time_t lastPromoRefresh()
{
    const std::string stored = settings().getString(setting::kCrossPromoXMLParsedTimestamp);
    std::time_t seconds = 0;
    // A text that does not begin with a number leaves `seconds` at 0, which
    // `checkPromoTileDownload` sees as a refresh long ago.
    std::from_chars(stored.data(), stored.data() + stored.size(), seconds);
    return seconds;
}

} // namespace

bool DVHelper_android::isInternetConnected()
{
    return callActivity(method::kIsInternetConnected);
}

void DVHelper_android::openURL(const std::string& url)
{
    logInfo("Doraven open url = %s", url.c_str());
    logInfo("inside openWebUrl of DVHelper_android");
    callActivity(method::kOpenWebURL, {url});
}

// Uses the same activity method as `openURL` and differs only in writing no log lines.
void DVHelper_android::openAppStore(const std::string& url)
{
    callActivity(method::kOpenWebURL, {url});
}

void DVHelper_android::openApp(const std::string& package)
{
    logInfo("Doraven open app = %s", package.c_str());
    logInfo("inside openApp of DVHelper_android");
    callActivity(method::kOpenApp, {package});
}

bool DVHelper_android::canOpenUrl(const std::string& url, const std::string& package)
{
    // Asked directly, so that an activity without the method is told apart from one that answers no, and logged.
    Activity* activity = currentActivity();
    const std::optional<bool> answer =
        activity ? activity->call(method::kCanOpenUrl, std::array{url, package}) : std::nullopt;
    if (!answer)
        logInfo("failed to find canOpenUrl method");
    // To the caller a missing answer and a plain no look the same; only the log line above tells
    // them apart.
    return answer.value_or(false);
}

void DVHelper_android::playVideo()
{
    callActivity(method::kPlayVideo);
}

void DVHelper_android::playTrailer(const std::string& videoId)
{
    callActivity(method::kPlayYouTubeVideo, {videoId});
}

void DVHelper_android::openFacebookURL()
{
    callActivity(method::kOpenFacebookURL);
}

void DVHelper_android::openTwitterURL()
{
    callActivity(method::kOpenTwitterURL);
}

bool DVHelper_android::isFBLoggedIn()
{
    return callActivity(method::kIsFBLoggedIn);
}

bool DVHelper_android::isTwitterLoggedIn()
{
    return callActivity(method::kIsTwitterLoggedIn);
}

bool DVHelper_android::isSocialAvailable()
{
    return callActivity(method::kIsSocialAvailable);
}

void DVHelper_android::postToFB(const std::string& text)
{
    callActivity(method::kPostToFB, {text});
}

void DVHelper_android::postToTwitter(const std::string& text)
{
    callActivity(method::kPostToTwitter, {text});
}

void DVHelper_android::messageBoxOkCancel(const std::string& message, const std::string& title)
{
    // The activity takes the title first, the reverse of this method's own parameters.
    callActivity(method::kResetStatsDialog, {title, message, "OK", "Cancel"});
}

void DVHelper_android::forceQuitGame()
{
    callActivity(method::kForceQuitGame);
}

void DVHelper::messageBoxOkPress()
{
    FlurryHelper::sharedHelper().logFlurryEvent("Menu - statistics - reset");
    GameState& state = GameState::sharedGameState();
    state.resetValues();
    state.clearAchievements();
    // Saving comes after both resets, so that the cleared values are what gets stored, and before
    // the statistics are refreshed.
    state.saveProgress();
    upward::refreshStatistics();
}

void DVHelper::loadMigrationData()
{
    if (settings().getBool(setting::kMigrationComplete))
        return;
    // Both conversions run before either result is tested, so a failure with the teams does not
    // keep the matches from being tried. If one fails, the next call repeats both, including the
    // one that succeeded.
    const bool teamsWritten = loadTeamsData();
    const bool matchesWritten = loadMatchesData();
    // Marked as done, the conversion would never be tried again, and the old tournament never carried over.
    if (!teamsWritten || !matchesWritten)
        return;
    settings().setBool(setting::kMigrationComplete, true);
    settings().flush();
}

void DVHelper::loadAchievementData()
{
    const int stored = settings().getInt(setting::kAchievementData);
    for (int index = 0; bool& earned : GameState::sharedGameState().achievementFlags) {
        // The list's own key holds the number of stored flags. With 3 stored, flags 0 to 2 are
        // read and the rest become false without a look at the settings, so no earlier value
        // survives in memory.
        earned = index < stored && settings().getBool(setting::listEntry(setting::kAchievementData, index));
        ++index;
    }
}

void DVHelper::checkPromoTileDownload()
{
    // The limit is inclusive: a stamp of 1000 is due again from clock time 87400 on. The stamp is
    // only read here, not renewed.
    if (lastPromoRefresh() <= wallClock() - kSecondsBetweenRefreshes)
        upward::refreshPromotions();
    else
        upward::loadSavedPromotions();
}

void getPathForSavingFile()
{
    callActivity(method::kGetFileSavingPath);
}

void muteSoundStreams()
{
    callActivity(method::kMuteSoundStreams);
}

void showPlasmaBox()
{
    callActivity(method::kShowPlasmaBox);
}

void quitAlertDialog(const std::string& title, const std::string& message, const std::string& okText,
                     const std::string& cancelText)
{
    callActivity(method::kQuitAlertDialog, {title, message, okText, cancelText});
}

} // namespace doraven
