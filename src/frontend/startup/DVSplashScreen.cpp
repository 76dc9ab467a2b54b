#include "frontend/startup/DVSplashScreen.h"

#include "core/DVHelper.h"
#include "core/Documents.h"
#include "core/GameApplication.h"
#include "core/GameState.h"
#include "core/SettingKeys.h"
#include "core/tournament/Tournament.h"
#include "engine/data/Settings.h"
#include "engine/platform/Activity.h"
#include "engine/render/TextureCache.h"
#include "frontend/promotions/Promotions.h"
#include "frontend/startup/Upgrade.h"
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
    showMessageBox("This APK is not optimised for your screen, please download the latest version.", kErrorTitle);
}

void loadData()
{
    GameState& state = GameState::sharedGameState();
    state.loadPList();
    state.loadStats();
    // The stored setting holds from the start: with the sound off, the splash's click and every menu click before
    // the first match would otherwise be heard.
    GameApplication::applySoundSetting();
    upgradeFromLastVersion();
    state.loadAllTeams();
    Tournament::loadAll();
    state.saveOnBackground = true;
}

void loadCrossPromotionTileData()
{
    if (DVHelper::sharedHelper().isInternetConnected())
        DVHelper::sharedHelper().checkPromoTileDownload();
    else
        loadSavedPromotions();
}

} // namespace

void DVSplashScreen::setNextLayer(int /*tag*/)
{
    clickThroughTo(settings().getBool(setting::kFirstRunShown) ? kScreenPlayMenu : kScreenFirstRunSplash);
}

void DVSplashScreen::onEnter()
{
    checkProfile();

    const Resolution& r = resolution();
    auto splash = addChild(create<Sprite>(r.SPLASH), {.at = r.centre()});
    splash->setScaleX(r.LOADER_SCALE_X);
    splash->setScaleY(r.LOADER_SCALE_Y);
    performSelectorAfterDelay([this] { showLoader(); }, kSplashSeconds);
    loadCrossPromotionTileData();
}

void DVSplashScreen::showLoader()
{
    loadData();
    removeAllChildren();
    addChild(makeBackground(Resolution::LOADER));
    performSelectorAfterDelay([this] { setNextLayer(kNoTag); }, kLoaderSeconds);
}

} // namespace doraven
