/*
 * Supplies the rules by which the common tournament manager runs the IPL and the DOD. Both leagues
 * share their overs, score and target functions, and differ in their save and restart functions
 * and their screens. Each constructor hands its league's shared state and its constant rules to
 * the base class.
 */
#include "tournaments/league/LeagueManagers.h"

namespace doraven {
namespace {

/// A league's boards serve both before a match and after the last one.
constexpr TournamentManager::Rules leagueRules(void (*save)(), void (*restart)(), MenuScreenId teamChoice,
                                               std::array<MenuScreenId, kStages.size()> boards)
{
    return {.overs = kLeagueOvers,
            .score = leagueScore,
            .target = leagueTarget,
            .save = save,
            .restart = restart,
            .teamChoiceScreen = teamChoice,
            .stageScreens = boards,
            .endScreens = boards};
}

// The boards run from the group to the final. With fewer of them than kStages has entries the list
// would still compile, and leave zero in the last places.
constexpr TournamentManager::Rules kIplRules =
    leagueRules(IPLState::iplDataSaveFunction, IPLState::restartIPL, kScreenIPLTeamSelection,
                {kScreenIPLGroup, kScreenIPLSemiFinal, kScreenIPLPreFinal, kScreenIPLFinal});
constexpr TournamentManager::Rules kDodRules =
    leagueRules(DODState::dodDataSaveFunction, DODState::restartDOD, kScreenDODTeamSelection,
                {kScreenDODGroup, kScreenDODSemiFinal, kScreenDODPreFinal, kScreenDODFinal});

} // namespace

IPLManager::IPLManager() : TournamentManager(IPLState::sharedIPLState(), kIplRules) {}

DODManager::DODManager() : TournamentManager(DODState::sharedDODState(), kDodRules) {}

} // namespace doraven
