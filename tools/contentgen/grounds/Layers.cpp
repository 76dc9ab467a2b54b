/*
 * Paints a venue's list of layers in file order, each over the ones before it, by looking up the
 * function that its "paint" names. A new kind of layer needs a painter declared in the header and
 * an entry in the table here.
 */
#include "grounds/Layers.h"

#include <map>

namespace contentgen::grounds {

void paintLayers(Brush& brush, const Source& venue, const Source& layers)
{
    // Built once and only read afterwards, so threads painting different grounds can share it.
    static const std::map<std::string, void (*)(Easel&, const Source&)> kPainters = {
        {"sky", paintSky},
        {"clouds", paintClouds},
        {"stars", paintStars},
        {"glow", paintGlow},
        {"firework", paintFirework},
        {"searchlights", paintSearchlights},
        {"drawing", paintDrawing},
        {"hills", paintHills},
        {"trees", paintTrees},
        {"skyline", paintSkyline},
        {"floodlights", paintFloodlights},
        {"stand", paintStand},
        {"hall", paintHall},
        {"turf", paintTurf},
        {"boundary", paintBoundary},
        {"vignette", paintVignette},
    };
    for (const Source& layer : layers.items()) {
        const auto paint = layer["paint"].lookUp(kPainters, "is not a kind of layer");
        Easel easel{brush, venue, Dice(layer.integer("seed", 1))};
        paint(easel, layer);
    }
}

std::vector<Colour> coloursOf(const Source& list)
{
    std::vector<Colour> colours;
    for (const Source& item : list.items())
        colours.push_back(item.colour());
    // Callers pick from the list at random, which needs at least one entry.
    if (colours.empty())
        list.fail("needs at least one colour");
    return colours;
}

} // namespace contentgen::grounds
