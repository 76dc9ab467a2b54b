#include "ball/BallStep.h"
#include "common/Build.h"
#include "common/Source.h"
#include "data/DataStep.h"
#include "fonts/Fonts.h"
#include "grounds/Grounds.h"
#include "pictures/Pictures.h"
#include "players/Players.h"
#include "server/SampleServer.h"
#include "sounds/Sounds.h"
#include "studio/Studio.h"

#include <algorithm>
#include <iostream>
#include <string_view>
#include <vector>

namespace contentgen {
namespace {

struct Step {
    std::string_view name;
    void (*run)(const Build&);
    /// The folders of content/ of whose files this step reads every key, so that one it did not ask for is a fault.
    std::vector<std::string_view> owned = {};
};

const std::vector<Step> kSteps = {
    {"ball", buildBall, {"awards", "ball"}},
    {"ball-sheets", buildBallSheets},
    {"data", buildData, {"data", "teams"}},
    {"fonts", buildFonts},
    {"grounds", buildGrounds},
    {"picture-sheets", buildPictureSheets},
    {"pictures", buildPictures},
    {"studio", buildStudio},
    {"sounds", buildSounds, {"sounds"}},
    {"players", buildPlayers},
    {"player-sheets", buildPlayerContactSheets},
    {"server", buildSampleServer},
};

int usage()
{
    std::cerr << "usage: contentgen STEP CONTENT_FOLDER RESOURCE_FOLDER WORK_FOLDER\nsteps:";
    for (const Step& step : kSteps)
        std::cerr << ' ' << step.name;
    std::cerr << '\n';
    return 2;
}

} // namespace
} // namespace contentgen

int main(int argc, char** argv)
{
    using namespace contentgen;
    if (argc != 5)
        return usage();
    const auto step = std::ranges::find(kSteps, std::string_view(argv[1]), &Step::name);
    if (step == kSteps.end())
        return usage();
    try {
        const Build build{argv[2], argv[3], argv[4]};
        step->run(build);
        for (const std::string_view folder : step->owned)
            Source::checkEveryKeyWasRead(build.content / folder);
    } catch (const std::exception& error) {
        std::cerr << "contentgen: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
