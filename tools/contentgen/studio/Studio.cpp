#include "studio/Studio.h"

#include "common/Canvas.h"
#include "common/Documents.h"
#include "common/Parallel.h"
#include "common/Source.h"
#include "grounds/Grounds.h"
#include "studio/DeliveryDiagrams.h"

namespace contentgen {
namespace {

constexpr const char* kFolder = "studio";
/// The widest screen, in the double-size set.
constexpr glm::ivec2 kBackdropPixels{1140, 640};

void makeBackdrop(const Build& build, const std::string& name, const Source& view)
{
    GroundShot shot;
    shot.ground = view["ground"].text();
    shot.end = view.integer("end", shot.end);
    shot.pitch = view.flag("pitch", false);
    shot.stumps = view.flag("stumps", false);
    shot.zoom = view.number("zoom", shot.zoom);
    if (view.has("centre"))
        shot.centre = view["centre"].vec2();
    Canvas canvas(kBackdropPixels.x, kBackdropPixels.y);
    paintGround(canvas, build, shot);
    canvas.save(build.work / kFolder / (name + ".png"));
}

void makeAll(const Build& build, const char* list, void (*make)(const Build&, const std::string&, const Source&))
{
    const auto entries = Source::load(build.content / kFolder / list).members();
    parallelFor(entries.size(), [&](size_t index) { make(build, entries[index].first, entries[index].second); });
}

} // namespace

void buildStudio(const Build& build)
{
    makeAll(build, "backdrops.json", makeBackdrop);
    writeJson(build.work / kFolder / "deliveries.json", deliveryDiagrams(build));
}

} // namespace contentgen
