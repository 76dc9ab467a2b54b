/*
 * Makes the studio's pictures and data in the work folder. Two lists from the content folder each
 * name their entries, and makeAll passes every entry to makeBackdrop or makePortrait, which save
 * PNGs named after it. The delivery diagrams are then written beside them as one JSON file.
 */
#include "studio/Studio.h"

#include "common/Canvas.h"
#include "common/Documents.h"
#include "common/Parallel.h"
#include "common/Source.h"
#include "grounds/Grounds.h"
#include "players/Portraits.h"
#include "studio/DeliveryDiagrams.h"

namespace contentgen {
namespace {

constexpr const char* kFolder = "studio";
/// The widest screen, in the double-size set.
constexpr glm::ivec2 kBackdropPixels{1140, 640};

void makeBackdrop(const Build& build, const std::string& name, const Source& view)
{
    // The shot's own defaults stand in for an end, zoom or centre that the view leaves out, while
    // pitch and stumps stay off unless asked for.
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

std::vector<players::Tint> tintsOf(const Source& layer)
{
    std::vector<players::Tint> tints;
    for (const Source& name : layer.items())
        tints.push_back(players::tintNamed(name));
    return tints;
}

void makePortrait(const Build& build, const std::string& name, const Source& sitting)
{
    // An entry with figures is itself the portrait. Otherwise it names one, and without a name its
    // own key is used, so an entry "captain" with neither takes the portrait "captain".
    const Source portrait =
        sitting.has("figures") ? sitting : players::namedPortrait(build.content, sitting.text("portrait", name));
    const int height = sitting["height"].integer();
    const Path folder = build.work / kFolder;
    // Without layers there is one picture, coloured by the kit settings in the entry itself.
    if (!sitting.has("layers")) {
        players::renderPortrait(build.content, portrait, height, players::Kit().with(sitting))
            .save(folder / (name + ".png"));
        return;
    }
    // Layers, tints and canvases are matched by index, so the tints must be gathered in the order
    // of the layers. Each canvas is saved under the entry's name, a hyphen and the layer's name.
    const auto layers = sitting["layers"].members();
    std::vector<std::vector<players::Tint>> tints;
    tints.reserve(layers.size());
    for (const auto& layer : layers)
        tints.push_back(tintsOf(layer.second));
    const std::vector<Canvas> canvases = players::renderPortraitLayers(build.content, portrait, height, tints);
    for (size_t index = 0; index < layers.size(); ++index)
        canvases[index].save(folder / (name + '-' + layers[index].first + ".png"));
}

// Entries may be made at the same time, so a make function must not change anything shared, and
// each must write files of its own.
void makeAll(const Build& build, const char* list, void (*make)(const Build&, const std::string&, const Source&))
{
    const auto entries = Source::load(build.content / kFolder / list).members();
    parallelFor(entries.size(), [&](size_t index) { make(build, entries[index].first, entries[index].second); });
}

} // namespace

void buildStudio(const Build& build)
{
    makeAll(build, "backdrops.json", makeBackdrop);
    makeAll(build, "portraits.json", makePortrait);
    writeJson(build.work / kFolder / "deliveries.json", deliveryDiagrams(build));
}

} // namespace contentgen
