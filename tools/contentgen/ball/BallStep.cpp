/*
 * Gathers the results of the ball, player and data helpers into two plists. The deliveries are
 * loaded once and passed on, so the bowling codes, the paths of the ball and the batting actions
 * are all built from the same set.
 */
#include "ball/BallStep.h"

#include "ball/Codes.h"
#include "ball/Paths.h"
#include "common/Documents.h"
#include "data/Awards.h"
#include "data/TeamFiles.h"
#include "players/Animations.h"

namespace contentgen {

void buildBall(const Build& build)
{
    const std::vector<Delivery> deliveries = loadDeliveries(build);
    writePlist(build.resources / "codes.plist", bowlingCodes(build, deliveries));

    Json::Value data;
    data["BallAnimations"] = ballAnimations(deliveries, loadShots(build));
    data["BattingActions"] = battingActions(deliveries);
    data["BatAnimations"] = players::batAnimations(build.content);
    data["OtherAnimations"] = players::otherAnimations(build.content);
    data["BatColourData"] = kitTable(loadCompetitions(build));
    data["Rating"] = starRatings(build);
    data["AchievementData"] = achievements(build);
    writePlist(build.resources / "GameData.plist", data);
}

} // namespace contentgen
