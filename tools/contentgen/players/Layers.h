#pragma once

#include "players/Render.h"

#include <cstdint>

namespace contentgen::players {

/// One of the pictures into which a figure is split.
struct Layer {
    std::string name;
    Tint tint;               ///< What the game multiplies it by. Parts with any other tint are coloured beforehand.
    std::vector<Part> parts; ///< None stands for every part that no other layer takes.
};

/// A picture trimmed to what is visible of it.
struct Cutout {
    Box box;
    std::vector<uint32_t> pixels; ///< As in a `Canvas`.
};

/// Reduces squares of `samplesPerPixel` a side to pixels, and returns one picture for each layer.
///
/// A layer holds only the pixels where it is in front, with the alpha that gives the whole figure back when the layers
/// are drawn in this order. It runs one pixel on under the later layers, so that no seam opens when they are scaled.
std::vector<Cutout> splitIntoLayers(const Samples& samples, int samplesPerPixel, const std::vector<Layer>& layers,
                                    const Kit& kit, float opacity = 1);

} // namespace contentgen::players
