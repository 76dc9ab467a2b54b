#include "support/LoadedGame.h"

#include "core/GameState.h"
#include "engine/scene/Director.h"

namespace doraven::test {

void LoadedGame::start()
{
    switchOn();
    activity().launch();
    // This wins over the splash screen, which so never enters.
    showScene(create<Scene>());

    GameState& state = GameState::sharedGameState();
    state.loadPList();
    state.loadStats();
    state.loadAllTeams();
    forgetRecord();
}

void LoadedGame::showScene(std::shared_ptr<Scene> scene)
{
    Director::sharedDirector().replaceScene(std::move(scene));
    waitFrames();
}

} // namespace doraven::test
