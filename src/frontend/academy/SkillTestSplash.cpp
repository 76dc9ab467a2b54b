/*
 * Shows the skill test's introduction or its reward picture, and gives the reward for a complete
 * ladder once. onEnter settles which picture it is and keeps the answer in m_showsReward, from
 * which setNextLayer later picks the setting to mark as seen. The hub reads those same settings to
 * decide whether to come here at all.
 */
#include "frontend/academy/SkillTestSplash.h"

#include "core/PurchaseManager.h"
#include "core/SettingKeys.h"
#include "engine/data/Settings.h"
#include "layout/MenuStates.h"
#include "layout/Resolution.h"
#include "layout/ScreenKit.h"
#include "match/academy/SMManager.h"

#include <utility>

namespace doraven {
namespace {

constexpr int kRewardPowerOvers = 15;

/// Gives the reward if it is due. One flush stores it with the note that it was given, so it cannot come twice.
void findoutReward()
{
    if (settings().getBool(setting::kRewardedOnCompletingSkillTest) || !SMManager::sharedManager().isLadderComplete())
        return;
    // A count that was never stored reads as kCountUnset. The starting stock is written first, so
    // that the reward comes on top of it and not on top of the marker.
    if (settings().getInt(setting::kPowerOversCount, PurchaseManager::kCountUnset) == PurchaseManager::kCountUnset)
        settings().setInt(setting::kPowerOversCount, PurchaseManager::kStartingPowerOvers);
    PurchaseManager::sharedHelper().addPowerOvers(kRewardPowerOvers);
    settings().setString(setting::kRewardedItem, "powerOversRewarded");
    settings().setBool(setting::kRewardedOnCompletingSkillTest, true);
    settings().flush();
}

/// A heap of tokens, from the back to the front.
void addPowerOverAsset(Node& picture)
{
    const auto addToken = [&picture](float x, float y, float scale) {
        picture.addChild(create<Sprite>("Academy/iPad_PowerOver_indicator.png"),
                         {.at = picture.contentSize().at(x, y), .scale = scale});
    };
    const float scale = resolution().ASSETS_SCALE_FACTOR;
    addToken(0.3466797f, 0.45572917f, scale * 0.7f);
    addToken(0.2734375f, 0.43619792f, scale * 0.8f);
    addToken(0.3515625f, 0.41666667f, scale * 0.9f);
    addToken(0.24414063f, 0.40039063f, 1);
}

} // namespace

void SkillTestSplash::onEnter()
{
    // The reward waits until the introduction has been seen, even if the ladder is complete. Once
    // it has been given, the stored flag brings up the reward picture on each later visit as well.
    if (settings().getBool(setting::kIsSkillTestSplashShown)) {
        findoutReward();
        m_showsReward = settings().getBool(setting::kRewardedOnCompletingSkillTest);
    }
    const char* image =
        m_showsReward ? "Academy/DV_SCREEN_SkillsTest_PostGame.jpg" : "Academy/DV_SCREEN_SkillsTest_Splash.jpg";
    const auto menu = addChild(makeFullScreenButton(image, [this] { setNextLayer(kNoTag); }));
    if (m_showsReward)
        addPowerOverAsset(*menu->items().front());
}

void SkillTestSplash::setNextLayer(int /*tag*/)
{
    // Reads the flag and clears it in one step. A visit from the ladder's help marks nothing as
    // seen, and the next visit counts as an ordinary one unless the flag is set again.
    if (!std::exchange(menuStates().skillTestSplashFromHelp, false)) {
        const char* seen = m_showsReward ? setting::kIsSkillTestSplashPostShown : setting::kIsSkillTestSplashShown;
        settings().setBool(seen, true);
        settings().flush();
    }
    clickThroughTo(kScreenAMSkillMode);
}

} // namespace doraven
