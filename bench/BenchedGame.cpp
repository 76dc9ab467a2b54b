#include "BenchedGame.h"

#include "engine/scene/Director.h"
#include "layout/MenuStates.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace doraven::bench {
namespace {

[[noreturn]] void giveUp(const std::string& reason)
{
    std::fprintf(stderr, "doraven-bench: %s\n", reason.c_str());
    std::exit(EXIT_FAILURE);
}

} // namespace

BenchedGame::BenchedGame() : m_home(std::filesystem::temp_directory_path() / "doraven-bench-XXXXXX")
{
    if (!mkdtemp(m_home.data()))
        giveUp("cannot make " + m_home);
    HeadlessOptions options;
    options.home = m_home;
    options.seed = 1;
    if (const std::optional<std::string> problem = prepareFolders(options))
        giveUp(*problem);

    m_activity = std::make_unique<HeadlessActivity>(options);
    m_activity->launch();
    while (menuStates().currentScreen == kScreenSplash || Director::sharedDirector().isChangingScene())
        m_activity->runFrames(1);
}

BenchedGame::~BenchedGame()
{
    m_activity.reset();
    std::error_code ignored;
    std::filesystem::remove_all(m_home, ignored);
}

} // namespace doraven::bench
