/*
 * Sets up the shared record at start-up, fades the sound out and builds the team lists. `init`
 * takes folders, store and screen size from the device. The fade is one named timer, which runs
 * until `cancelFadeOut` removes it. `loadAllTeams` empties the lists, then calls
 * `loadTeamsFromJson` for each file, which fills them and raises the common update date.
 */
#include "core/GameState.h"

#include "core/CrashHook.h"
#include "core/DeviceInfo.h"
#include "core/LegacySettingsFile.h"
#include "core/PurchaseManager.h"
#include "core/SettingKeys.h"
#include "core/TeamFile.h"
#include "core/Text.h"
#include "core/UpwardCalls.h"
#include "engine/actions/Scheduler.h"
#include "engine/data/Settings.h"
#include "engine/platform/Audio.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Director.h"

#include <algorithm>

namespace doraven {
namespace {

constexpr char kFadeTimer[] = "setFadeOutBackgroundVolume";
// Taken off at each call. From a volume of 1, 30 steps leave 0.004 and the 31st passes 0.
constexpr float kFadeStep = 0.0332f;

/// Answers false when there was nothing left to lower.
bool lowerVolumes()
{
    Audio& audio = Audio::sharedAudio();
    // Both must be silent to stop. With one at 0 and the other above it, both are still lowered.
    if (audio.backgroundMusicVolume() <= 0 && audio.effectsVolume() <= 0)
        return false;
    const float effects = audio.effectsVolume() - kFadeStep;
    audio.setBackgroundMusicVolume(audio.backgroundMusicVolume() - kFadeStep);
    audio.setEffectsVolume(effects);
    // The device keeps to 0, but the line gives the lowered volume as it is, a little below 0 at the last step.
    logInfo("Effects Volume %f", effects);
    return true;
}

} // namespace

void GameState::init()
{
    const std::string& savingPath = DeviceInfo::sharedInfo().filesavingPath;
    writablePath = FileUtils::sharedFileUtils().writablePath();
    fileSavingFolder = savingPath + "/";
    initXMLFilePathAndroid(savingPath);
    setAppVersion();

    lastTeamUpdateDate = settings().getString(setting::kLastTeamUpdateDate);
    if (lastTeamUpdateDate.empty())
        lastTeamUpdateDate = today_ymd();
    settings().setString(setting::kLastTeamUpdateDate, lastTeamUpdateDate);

    upward::chooseLayoutProfile(Director::sharedDirector().view().frameSize().width);
    framePeriod = upward::gameFramePeriod();
    Exception_Handler();
}

void GameState::setAppVersion()
{
    const std::string& store = DeviceInfo::sharedInfo().appStoreInfo;
    isAmazonStore = store == kAmazonStore;
    isSamsungStore = store == kSamsungStore;
    // Whatever is neither of the other two, an empty text included, counts as Google Play.
    isGooglePlayStore = !isAmazonStore && !isSamsungStore;
}

bool GameState::canPauseMatch() const
{
    const bool overlayShown = scoreCardShown || bowlingBannerShown || interstitialShowing || powerOverSplashShown ||
                              matchIntroShown || upsellLayerShown;
    return matchRunning && !matchOver && !overlayShown;
}

void GameState::fadeOutBackgroundMusic()
{
    // The call after the last lowering finds both volumes at 0 and removes the timer from inside
    // its own callback.
    Scheduler::sharedScheduler().schedule(kFadeTimer, [this](float) {
        if (!lowerVolumes())
            cancelFadeOut();
    });
}

void GameState::cancelFadeOut()
{
    Scheduler::sharedScheduler().unschedule(kFadeTimer);
}

void GameState::loadDefaultBat()
{
    // Written only when no bat is stored, so a player's choice survives.
    if (!settings().has(setting::kSelectedBat))
        settings().setString(setting::kSelectedBat, batName(kBatStandard));
}

void GameState::loadAllTeams()
{
    teamNames.clear();
    teams.clear();
    dodTeams.clear();
    dodTeamNames = {};

    // Emptied so that the latest date is sought among the files alone; the date that `init` set
    // could otherwise be later than all of them and win.
    lastTeamUpdateDate.clear();

    loadTeamsFromJson(kCountriesFile, false);
    loadTeamsFromJson(kIplTeamsFile, false);
    loadTeamsFromJson(kDodTeamsFile, true);
    settings().setString(setting::kLastTeamUpdateDate, lastTeamUpdateDate);
}

// A DOD side goes into its own table and, by rank, into the list of names: rank 1 lands at index
// 0. Of the others, only the countries are also listed by name. Dates are compared as text, which
// works for year-month-day: "2019-12-31" comes before "2020-01-01".
void GameState::loadTeamsFromJson(std::string_view fileName, bool isDOD)
{
    const TeamFile file = getUpdatedDataFromJson(fileName);
    for (const TeamPtr& team : file.teams) {
        (isDOD ? dodTeams : teams)[team->name] = team;
        if (isDOD)
            dodTeamNames[team->rank - 1] = team->name;
        else if (fileName == kCountriesFile)
            teamNames.push_back(team->name);
    }
    // The latest, because an update leaves the DOD's file as it is.
    lastTeamUpdateDate = std::max(lastTeamUpdateDate, file.lastUpdated);
}

} // namespace doraven
