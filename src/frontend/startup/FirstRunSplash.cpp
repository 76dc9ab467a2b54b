#include "frontend/startup/FirstRunSplash.h"

#include "core/PurchaseManager.h"
#include "core/SettingKeys.h"
#include "engine/data/Settings.h"
#include "layout/MenuStates.h"
#include "layout/ScreenKit.h"

namespace doraven {
namespace {

void seedPowerOvers()
{
    // Making the manager gives its one-time top-up, which must come before the count is read.
    PurchaseManager::sharedHelper();
    if (!settings().has(setting::kPowerOversCount))
        settings().setInt(setting::kPowerOversCount, PurchaseManager::kStartingPowerOvers);
    settings().setBool(setting::kIsPowerOverOn, settings().getInt(setting::kPowerOversCount) > 0);
}

void dismiss()
{
    playClick();
    seedPowerOvers();
    settings().setBool(setting::kFirstRunShown, true);
    goToScreen(kScreenPlayMenu);
}

} // namespace

void FirstRunSplash::onEnter()
{
    addChild(makeFullScreenButton("firstrun_splash.jpg", dismiss));
}

} // namespace doraven
