#include "tournaments/worldcup/DVWorldCupManager.h"

namespace doraven {
namespace {

constexpr TournamentManager::Rules kRules{
    .overs = kWorldCupOvers,
    .score = worldCupScore,
    .target = worldCupTarget,
    .save = DVWorldCupState::callSaveFunction,
    .restart = DVWorldCupState::restartWorldCup,
    .teamChoiceScreen = kScreenWCBattingTeam,
    // A knock-out match is started from the board of the stage before it.
    .stageScreens = {kScreenWCGroups, kScreenWCGroups, kScreenWCQuarterFinal, kScreenWCSemiFinal},
    .endScreens = {kScreenWCOver, kScreenWCOver, kScreenWCOver, kScreenWCOver},
};

} // namespace

DVWorldCupManager::DVWorldCupManager() : TournamentManager(DVWorldCupState::sharedWCState(), kRules) {}

} // namespace doraven
