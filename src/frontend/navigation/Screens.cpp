/*
 * Turns a screen id into a new screen. A table pairs each id with a small function that builds one
 * class, and `createScreen` searches it and calls the function it finds. The rest of the program
 * can thus change screens by id without knowing the classes, and this is where they are all
 * brought together. To add a screen, include its header and give it a line in the table; without
 * that line its id yields null.
 */
#include "frontend/navigation/Screens.h"

#include "frontend/academy/AMBowlerSelectScreen.h"
#include "frontend/academy/AMModeSelectScreen.h"
#include "frontend/academy/AMSkillModeScreen.h"
#include "frontend/academy/PracticeScreens.h"
#include "frontend/academy/SkillTestSplash.h"
#include "frontend/menus/AchievementList.h"
#include "frontend/menus/DVInfoScreen.h"
#include "frontend/menus/HowToPlay.h"
#include "frontend/menus/ModeSelectionMenu.h"
#include "frontend/menus/PlayMenuLayer.h"
#include "frontend/menus/Prompts.h"
#include "frontend/menus/Statistics.h"
#include "frontend/menus/TextScreens.h"
#include "frontend/modes/ASSlogBattingTeamMenu.h"
#include "frontend/modes/ASSlogOversMenu.h"
#include "frontend/modes/WDBowlingTeamMenu.h"
#include "frontend/promotions/MoreGamesScreen.h"
#include "frontend/startup/DVSplashScreen.h"
#include "frontend/startup/FirstRunSplash.h"
#include "frontend/twoplayer/MultiplayerScreen.h"
#include "frontend/twoplayer/MultiplayerTeamSelectionMenu.h"
#include "match/overlays/DVBatPurchaseLayer.h"
#include "match/overlays/DVPowerOverToggleLayer.h"
#include "tournaments/TeamChoiceScreen.h"
#include "tournaments/league/LeagueScreens.h"
#include "tournaments/worldcup/CupScreens.h"
#include "tournaments/worldcup/TvScreens.h"

#include <algorithm>

namespace doraven {
namespace {

// Constructor arguments are passed as template arguments, so they must be constants. Each
// combination becomes a plain function without parameters, which is what lets `make<DVBonusLayer,
// kBonusLike>` and `make<DVBonusLayer, kBonusFollow>` share one class and still fit the same
// pointer type in the table.
template <class Screen, auto... arguments>
std::shared_ptr<MenuLayer> make()
{
    return create<Screen>(arguments...);
}

// Holds a pointer to the function and not a screen, so the table costs no layers: nothing is built
// until `make` is called.
struct Factory {
    MenuScreenId id;
    std::shared_ptr<MenuLayer> (*make)();
};

// clang-format off
/// One to a line, in the order of the ids. The tournaments' managers have nothing to show, so their screens are empty.
constexpr Factory kFactories[] = {
    {kScreenSplash, make<DVSplashScreen>},
    {kScreenPlayMenu, make<PlayMenuLayer>},
    {kScreenModeSelection, make<ModeSelectionMenu>},
    {kScreenWDBowlingTeam, make<WDBowlingTeamMenu>},
    {kScreenASSlogOvers, make<ASSlogOversMenu>},
    {kScreenASSlogBattingTeam, make<ASSlogBattingTeamMenu>},
    {kScreenStatistics, make<Statistics>},
    {kScreenHowToPlay, make<HowToPlay>},
    {kScreenAMBowlerSelect, make<AMBowlerSelectScreen>},
    {kScreenBatHandSelect, make<BatHandSelect>},
    {kScreenAcademyStatsHelp, make<AcademyStatsHelp>},
    {kScreenInfo, make<DVInfoScreen>},
    {kScreenCredits, make<DVCreditScreen>},
    {kScreenDisclaimer, make<DVDisclaimerScreen>},
    {kScreenAchievementList, make<AchievementList>},
    {kScreenWCBattingTeam, make<WCBattingTeamMenu>},
    {kScreenWCLoading, make<DVWorldCupLoadingScreen>},
    {kScreenWCGroups, make<DVWorldCupGroupsScreen>},
    {kScreenWCMessage, make<DVWorldCupMessageScreen>},
    {kScreenWCQuit, make<DVWorldCupQuitScreen>},
    {kScreenWCQuarterFinal, make<DVWorldCupQuaterFinalScreen>},
    {kScreenWCSemiFinal, make<DVWorldCupSemiFinalScreen>},
    {kScreenWCFinal, make<DVWorldCupFinalScreen>},
    {kScreenWCManager, make<MenuLayer>},
    {kScreenWCOver, make<DVWorldCupOverScreen>},
    {kScreenIPLTeamSelection, make<IPLTeamSelection>},
    {kScreenIPLGroup, make<IPLGroupScreen>},
    {kScreenIPLSemiFinal, make<IPLSemiFinalScreen>},
    {kScreenIPLPreFinal, make<IPLPreFinalScreen>},
    {kScreenIPLFinal, make<IPLFinalScreen>},
    {kScreenIPLManager, make<MenuLayer>},
    {kScreenBatSelect, make<DVBatPurchaseLayer>},
    {kScreenMultiplayerTeamSelection, make<MultiplayerTeamSelectionMenu>},
    {kScreenMultiplayer, make<MultiplayerScreen>},
    {kScreenAMSkillMode, make<AMSkillModeScreen>},
    {kScreenRating, make<DVRatingLayer>},
    {kScreenBonusLike, make<DVBonusLayer, kBonusLike>},
    {kScreenBonusFollow, make<DVBonusLayer, kBonusFollow>},
    {kScreenAMModeSelect, make<AMModeSelectScreen>},
    {kScreenDODTeamSelection, make<DODTeamSelection>},
    {kScreenDODGroup, make<DODGroupScreen>},
    {kScreenDODSemiFinal, make<DODSemiFinalScreen>},
    {kScreenDODPreFinal, make<DODPreFinalScreen>},
    {kScreenDODFinal, make<DODFinalScreen>},
    {kScreenDODManager, make<MenuLayer>},
    {kScreenPowerOverToggle, make<DVPowerOverToggleLayer>},
    {kScreenFirstRunSplash, make<FirstRunSplash>},
    {kScreenMoreGames, make<MoreGamesScreen>},
    {kScreenSkillTestSplash, make<SkillTestSplash>},
};
// clang-format on

} // namespace

// Builds a new screen at every call, so nothing kept in a screen's own members lasts from one
// visit to the next. What has to last, such as the page of a list, is kept in `menuStates()` or
// `GameState`.
std::shared_ptr<MenuLayer> createScreen(MenuScreenId id)
{
    // Compares `id` with the `id` member of each entry in turn. The order of the table therefore
    // doesn't affect the result, but if an id stood there twice, the first entry would win.
    const auto* factory = std::ranges::find(kFactories, id, &Factory::id);
    // Null for an id that has no entry, so a caller must be ready for it.
    return factory != std::end(kFactories) ? factory->make() : nullptr;
}

} // namespace doraven
