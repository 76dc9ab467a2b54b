/*
 * Writes the chosen match into the shared game state and the match manager, then replaces the
 * running scene with a new match built from them.
 */
#include "match/scene/MatchSetup.h"

#include "core/GameState.h"
#include "engine/scene/Director.h"
#include "match/scene/GamePlay.h"
#include "match/scoring/TManager.h"

namespace doraven {

bool prepareMatch(const MatchSetup& setup)
{
    GameState& game = GameState::sharedGameState();
    game.gameMode = setup.mode;
    game.isMultiplayer = setup.mode == kModeTwoPlayer;
    game.oversPerInnings = setup.overs;
    game.targetScore = setup.target;

    TManager& manager = TManager::sharedTManager();
    // The colours are set only once the sides are accepted. On false, the game state already holds
    // the new mode, overs and target.
    return manager.setBatBowlTeams(setup.battingTeam, setup.bowlingTeam) && manager.setBatBowlColor();
}

bool startMatch(const MatchSetup& setup)
{
    if (!prepareMatch(setup))
        return false;
    Director::sharedDirector().replaceScene(create<GamePlay>()->scene());
    return true;
}

} // namespace doraven
