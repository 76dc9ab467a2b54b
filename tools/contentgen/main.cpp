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
    /// The folders of content/ of whose files this step, with those of `after`, reads every key, so that one that
    /// none of them asked for is a fault.
    std::vector<std::string_view> owned = {};
    /// The steps that run before this one and read some of the same files.
    std::vector<std::string_view> after = {};
};

const std::vector<Step> kSteps = {
    {"ball", buildBall, {"awards", "ball"}},
    {"ball-sheets", buildBallSheets},
    {"data", buildData, {"data", "teams"}},
    {"fonts", buildFonts},
    {"grounds", buildGrounds},
    {"picture-sheets", buildPictureSheets},
    {"pictures", buildPictures},
    {"studio", buildStudio, {"grounds", "players", "studio"}, {"ball", "grounds", "players"}},
    {"sounds", buildSounds, {"sounds"}},
    {"players", buildPlayers},
    {"player-sheets", buildPlayerContactSheets},
    {"server", buildSampleServer},
};

Path readsOf(const Build& build, std::string_view step)
{
    return build.work / "reads" / (std::string(step) + ".json");
}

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
        // A file is then named the same way in every folder, which the check of its keys relies on.
        const Build build{std::filesystem::absolute(argv[2]), std::filesystem::absolute(argv[3]),
                          std::filesystem::absolute(argv[4])};
        step->run(build);
        Source::saveReads(readsOf(build, step->name), build.content);
        for (const std::string_view other : step->after)
            Source::countReads(readsOf(build, other), build.content);
        for (const std::string_view folder : step->owned)
            Source::checkEveryKeyWasRead(build.content / folder);
    } catch (const std::exception& error) {
        std::cerr << "contentgen: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
