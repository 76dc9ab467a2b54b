/*
 * Shows one full-screen picture whose tap settles two settings and opens the play menu.
 */
#include "frontend/startup/FirstRunSplash.h"

#include "core/PurchaseManager.h"
#include "core/SettingKeys.h"
#include "engine/data/Settings.h"
#include "layout/ScreenKit.h"

namespace doraven {

void FirstRunSplash::setNextLayer(int /*tag*/)
{
    // Power overs start switched on only if the player holds at least one.
    settings().setBool(setting::kIsPowerOverOn, PurchaseManager::sharedHelper().getPowerOversCount() > 0);
    settings().setBool(setting::kFirstRunShown, true);
    clickThroughTo(kScreenPlayMenu);
}

void FirstRunSplash::addLayerAssets()
{
    addChild(makeFullScreenButton("firstrun_splash.jpg", [this] { setNextLayer(kNoTag); }));
}

} // namespace doraven
