#pragma once

#include "common/Dice.h"
#include "common/Source.h"
#include "grounds/Arena.h"

/// The kinds of layer from which a venue's file builds its picture, back to front.
namespace contentgen::grounds {

/// What a layer is painted with.
struct Easel {
    Brush& brush;
    const Source& venue; ///< The whole file, for what its layers share.
    Dice dice;           ///< Seeded by the layer's "seed", so that no layer disturbs another.
};

/// Paints each of a list of layers by its "paint".
void paintLayers(Brush& brush, const Source& venue, const Source& layers);

std::vector<Colour> coloursOf(const Source& list);

void paintSky(Easel& easel, const Source& layer);
void paintClouds(Easel& easel, const Source& layer);
void paintStars(Easel& easel, const Source& layer);
void paintGlow(Easel& easel, const Source& layer);
void paintFirework(Easel& easel, const Source& layer);
void paintSearchlights(Easel& easel, const Source& layer);

void paintDrawing(Easel& easel, const Source& layer);
void paintHills(Easel& easel, const Source& layer);
void paintTrees(Easel& easel, const Source& layer);
void paintSkyline(Easel& easel, const Source& layer);
void paintFloodlights(Easel& easel, const Source& layer);

void paintStand(Easel& easel, const Source& layer);
void paintHall(Easel& easel, const Source& layer);

void paintTurf(Easel& easel, const Source& layer);
void paintBoundary(Easel& easel, const Source& layer);
void paintVignette(Easel& easel, const Source& layer);

} // namespace contentgen::grounds
