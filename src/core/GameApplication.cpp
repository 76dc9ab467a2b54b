#include "core/GameApplication.h"

#include "core/FlurryHelper.h"
#include "core/GameState.h"
#include "core/UpwardCalls.h"
#include "engine/platform/Audio.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Director.h"

namespace doraven {
namespace {

/// The layout that the single-size pictures were drawn for; every larger one takes the double-size set.
constexpr Size kSmallLayout{480, 320};

void setVolumes(float volume)
{
    Audio::sharedAudio().setBackgroundMusicVolume(volume);
    Audio::sharedAudio().setEffectsVolume(volume);
}

} // namespace

void GameApplication::launch(Size surface)
{
    m_launched = true;
    Director::sharedDirector().view().setFrameSize(surface);
    GameState::sharedGameState().loadDefaultBat();
    FlurryHelper::sharedHelper().setFlurryVersion(kGameVersion);
    FlurryHelper::sharedHelper().startSession();
    setResourceDirectoryPaths();
    upward::showSplashScreen();
}

void GameApplication::setResourceDirectoryPaths()
{
    constexpr Size kUprightTablet{768, 1024};

    View& view = Director::sharedDirector().view();
    if (view.frameSize() == kUprightTablet)
        view.setFrameSize({kUprightTablet.height, kUprightTablet.width});
    // The profile was chosen from the width before the frame was turned: an upright tablet has the layout that 768
    // calls for, not that of 1024.
    view.setDesignSize(upward::layoutSize());

    const std::string pictures = view.designSize() == kSmallLayout ? "iphone" : "iphonehd";
    FileUtils::sharedFileUtils().setSearchPaths({"DOD", pictures + "/DOD", pictures});
}

void GameApplication::applySoundSetting()
{
    setVolumes(GameState::sharedGameState().isSound ? 1 : 0);
}

void GameApplication::enterBackground()
{
    GameState& state = GameState::sharedGameState();
    if (state.canPauseMatch())
        upward::pauseMatch();
    Director::sharedDirector().pause();
    if (state.saveOnBackground)
        state.saveProgress();
    setVolumes(0);
    Audio::sharedAudio().pauseBackgroundMusic();
}

void GameApplication::enterForeground()
{
    Director::sharedDirector().resume();
    applySoundSetting();
    Audio::sharedAudio().resumeBackgroundMusic();
}

} // namespace doraven
