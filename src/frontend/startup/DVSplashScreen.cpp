#include "frontend/startup/DVSplashScreen.h"

#include "core/GameState.h"
#include "core/SettingKeys.h"
#include "core/tournament/Tournament.h"
#include "engine/data/Settings.h"
#include "engine/platform/Activity.h"
#include "engine/render/TextureCache.h"
#include "frontend/promotions/Promotions.h"
#include "frontend/startup/Upgrade.h"
#include "layout/MenuStates.h"
#include "layout/Resolution.h"
#include "layout/ScreenKit.h"

namespace doraven {
namespace {

constexpr float kSplashSeconds = 2;
constexpr float kLoaderSeconds = 4;

/// A package that lacks the profile's splash picture was made for other screens, so the other set of pictures is tried.
void checkProfile()
{
    if (TextureCache::sharedTextureCache().addImage(resolution().SPLASH))
        return;
    installResolution(resolution().isSmallest() ? Profile::k800x480 : Profile::k480x320, windowSize().width);
    showMessageBox("This APK is not optimised for your screen, please download the latest version.", "Error");
}

void loadData()
{
    GameState& state = GameState::sharedGameState();
    state.loadPList();
    state.loadStats();
    upgradeFromLastVersion();
    state.loadAllTeams();
    Tournament::loadAll();
    state.saveOnBackground = true;
}

void leaveSplash()
{
    playClick();
    goToScreen(settings().getBool(setting::kFirstRunShown) ? kScreenPlayMenu : kScreenFirstRunSplash);
}

} // namespace

void DVSplashScreen::onEnter()
{
    checkProfile();

    const Resolution& r = resolution();
    auto splash = addChild(create<Sprite>(r.SPLASH), {.at = r.centre()});
    splash->setScaleX(r.LOADER_SCALE_X);
    splash->setScaleY(r.LOADER_SCALE_Y);
    performSelectorAfterDelay([this] { showLoader(); }, kSplashSeconds);
    checkPromoTileDownload();
}

void DVSplashScreen::showLoader()
{
    loadData();
    removeAllChildren();
    addChild(makeBackground(Resolution::LOADER));
    performSelectorAfterDelay(leaveSplash, kLoaderSeconds);
}

} // namespace doraven
