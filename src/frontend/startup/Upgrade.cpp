#include "frontend/startup/Upgrade.h"

#include "core/GameState.h"
#include "core/SettingKeys.h"
#include "engine/data/Settings.h"
#include "engine/platform/Files.h"

namespace doraven {
namespace {

constexpr const char* kRetiredTeamFiles[] = {"level1.xml", "ipl.xml"};

/// The first releases had no World Cup, so their achievements stand in other places.
bool hasOldAchievementOrder(const std::string& version)
{
    return version.empty() || version == "v1.0.0" || version == "v1.0.1";
}

void achievementFix(std::array<bool, kAchievementCount>& flags)
{
    const auto old = flags;
    flags[ACH_WC_SIX] = false;
    flags[ACH_WD_MATCH] = old[2];
    flags[ACH_WC_MATCH] = false;
    flags[ACH_CENTURY] = old[3];
    flags[ACH_SLOG_CENTURY] = old[4];
    flags[ACH_PERFECT_OVER] = old[5];
    flags[ACH_WORLD_DOMINATOR] = old[6];
}

} // namespace

std::string versionText()
{
    return std::string("v") + kGameVersion;
}

void upgradeFromLastVersion()
{
    const std::string lastVersion = settings().getString(setting::kVersionNumber);
    if (lastVersion == versionText())
        return;

    GameState& state = GameState::sharedGameState();
    for (const char* file : kRetiredTeamFiles)
        files::remove(state.writablePath + file);

    // The version is saved in one write with the moved flags, so that they move exactly once.
    settings().setString(setting::kVersionNumber, versionText());
    if (hasOldAchievementOrder(lastVersion)) {
        achievementFix(state.achievementFlags);
        state.saveProgress();
    }
    settings().flush();
}

} // namespace doraven
