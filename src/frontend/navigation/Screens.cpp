#include "frontend/navigation/Screens.h"

#include "frontend/menus/HowToPlay.h"
#include "frontend/menus/ModeSelectionMenu.h"
#include "frontend/menus/PlayMenuLayer.h"
#include "frontend/startup/DVSplashScreen.h"
#include "frontend/startup/FirstRunSplash.h"

#include <algorithm>

namespace doraven {
namespace {

template <class Screen, auto... arguments>
std::shared_ptr<MenuLayer> make()
{
    return create<Screen>(arguments...);
}

struct Factory {
    MenuScreenId id;
    std::shared_ptr<MenuLayer> (*make)();
};

/// In the order of the ids.
constexpr Factory kFactories[] = {
    {kScreenSplash, make<DVSplashScreen>},           {kScreenPlayMenu, make<PlayMenuLayer>},
    {kScreenModeSelection, make<ModeSelectionMenu>}, {kScreenHowToPlay, make<HowToPlay>},
    {kScreenFirstRunSplash, make<FirstRunSplash>},
};

} // namespace

std::shared_ptr<MenuLayer> createScreen(MenuScreenId id)
{
    const auto* factory = std::ranges::find(kFactories, id, &Factory::id);
    return factory != std::end(kFactories) ? factory->make() : nullptr;
}

} // namespace doraven
