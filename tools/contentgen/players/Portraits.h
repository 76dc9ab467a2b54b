#pragma once

#include "common/Canvas.h"
#include "common/Source.h"
#include "players/Kit.h"

#include <string>
#include <vector>

namespace contentgen::players {

/// An entry of players/portraits.json, which also tells the form that any other portrait must have.
Source namedPortrait(const Path& content, const std::string& name);

/// Draws a portrait on a transparent canvas that is `height` pixels high and as wide as the
/// figure needs. Those whose outfit has colours of its own (the umpire, the coach) keep them.
Canvas renderPortrait(const Path& content, const Source& portrait, int height, const Kit& kit = {});

/// Draws a portrait as layers for the game to tint, all of the same size as `renderPortrait` gives. Each entry of
/// `layers` names the kit colours whose surfaces go, in grey, into one picture; `Tint::None` is everything that keeps
/// its own colour. List them in the order in which the game draws them.
std::vector<Canvas> renderPortraitLayers(const Path& content, const Source& portrait, int height,
                                         const std::vector<std::vector<Tint>>& layers);

} // namespace contentgen::players
