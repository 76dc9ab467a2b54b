/*
 * Finds the screens that a run missed by building each one and looking for its class among the
 * layers shown.
 */
#include "monkey/Report.h"

#include "frontend/navigation/Screens.h"
#include "host/common/Look.h"

namespace doraven::test {

std::set<std::string> Report::screensNotReached() const
{
    std::set<std::string> missed;
    // Both ends are included, and a number that yields no screen is passed over.
    for (int number = kScreenSplash; number <= kScreenSkillTestSplash; ++number) {
        // The empty screens of the tournaments' managers are never shown.
        const std::shared_ptr<MenuLayer> screen = createScreen(static_cast<MenuScreenId>(number));
        if (const std::string name = screen ? look::className(*screen) : "MenuLayer";
            name != "MenuLayer" && !layers.contains(name))
            missed.insert(name);
    }
    return missed;
}

} // namespace doraven::test
