#pragma once

#include "players/Layers.h"

#include <string>

namespace contentgen::players {

/// Players are drawn this much larger than life.
inline constexpr float kLargerThanLife = 1.25f;

/// One kind of person on the field: where the camera sees him, and the sprites that the game makes him of.
struct Rig {
    std::string name;          ///< Of his pose file and of his outfit.
    std::string frameStem;     ///< Stands between a layer's name and the frame number. Empty if he never moves.
    std::string dataKey;       ///< His entry in BodyPartsData.plist, if he has one.
    std::vector<Layer> layers; ///< In the game's part order.
    glm::vec3 origin;          ///< The field point at which his poses' origin lies.
    float heading;             ///< 180 for those who face the camera.
    glm::vec2 position;        ///< The design point at which the game centres his frames.
    glm::ivec2 frameSize;      ///< Untrimmed, in pixels of the single-size set.
    std::array<float, 2> drawnScale = {1, 1}; ///< How much the game enlarges him, by picture set.

    /// Only the batsman has his back to the camera; everyone who faces it stands far down the field.
    bool isDistant() const { return heading != 0; }

    /// Takes the points of his poses to the field.
    Frame toField() const;
    glm::vec3 fromField(glm::vec3 point) const;

    /// The z-order of a layer: the part order, but for the shadow, which lies beneath everything.
    int zOrder(size_t layer) const;
    /// The indices of the layers, from the back to the front.
    std::vector<size_t> drawingOrder() const;

    std::string frameName(const Layer& layer, int number) const;
    /// A frame's name without the layer's name in front.
    std::string frameSuffix(int number) const;
};

extern const Rig kBatsman;
extern const Rig kNonStriker;
extern const Rig kBowler;
extern const Rig kFielder;
extern const Rig kUmpire;
inline constexpr std::array kRigs = {&kBatsman, &kNonStriker, &kBowler, &kFielder, &kUmpire};

} // namespace contentgen::players
