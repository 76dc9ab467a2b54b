#include "core/GameApplication.h"

#include "core/FlurryHelper.h"
#include "core/GameState.h"
#include "core/UpwardCalls.h"
#include "engine/platform/Audio.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Director.h"

#include <algorithm>

namespace doraven {
namespace {

struct ScreenClass {
    float leastWidth;
    Size designSize;
    const char* pictureFolder;
};

constexpr ScreenClass kScreenClasses[] = {
    {1024, {1024, 600}, "iphonehd"},
    {830, {854, 480}, "iphonehd"},
    {550, {800, 480}, "iphonehd"},
    {0, {480, 320}, "iphone"},
};

const ScreenClass& screenClassFor(float width)
{
    return *std::find_if(std::begin(kScreenClasses), std::end(kScreenClasses) - 1,
                         [width](const ScreenClass& screen) { return width >= screen.leastWidth; });
}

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
    const ScreenClass& screen = screenClassFor(view.frameSize().width);
    if (view.frameSize() == kUprightTablet)
        view.setFrameSize({kUprightTablet.height, kUprightTablet.width});
    view.setDesignSize(screen.designSize);

    const std::string pictures = screen.pictureFolder;
    FileUtils::sharedFileUtils().setSearchPaths({"DOD", pictures + "/DOD", pictures});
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
    if (GameState::sharedGameState().isSound)
        setVolumes(1);
    Audio::sharedAudio().resumeBackgroundMusic();
}

} // namespace doraven
