#pragma once

#include "players/Kit.h"
#include "players/Mesh.h"
#include "players/Outfit.h"
#include "players/Skeleton.h"

namespace contentgen::players {

/// The colours that no kit changes.
namespace palette {
inline constexpr glm::vec3 kWhite{1, 1, 1};
inline constexpr glm::vec3 kChalk{1.0f, 1.0f, 0.98f};
inline constexpr glm::vec3 kNavy{0.08f, 0.14f, 0.34f};
inline constexpr glm::vec3 kGold{1.0f, 0.76f, 0.2f};
inline constexpr glm::vec3 kRed{0.88f, 0.2f, 0.17f};
inline constexpr glm::vec3 kInk{0.09f, 0.08f, 0.12f};
} // namespace palette

/// A point of a surface before light and kit colour.
struct Paint {
    Part part;
    glm::vec3 colour = palette::kWhite;
};

struct Surface {
    Mesh mesh;
    Part part; ///< Of its outline, and of all of it unless `paint` is given.
    std::function<Paint(glm::vec3 local)> paint = {};
    float outline = 1; ///< Its share of the usual width.
    bool glossy = false;
};

/// A paint of one colour.
inline auto plain(Part part, glm::vec3 colour)
{
    return [=](glm::vec3) { return Paint{part, colour}; };
}

/// Whether `value` lies within `reach` of `middle`.
inline bool within(float value, float middle, float reach)
{
    return std::abs(value - middle) < reach;
}

/// The part for one side of the body, given the left one.
inline Part onSide(Part left, Side side)
{
    return static_cast<Part>(static_cast<int>(left) + side);
}

/// Everything that is drawn of one person, or of several.
using Figure = std::vector<Surface>;

Figure dress(const Pose& pose, const Outfit& outfit);

void addHead(Figure& figure, const Skeleton& skeleton, const Outfit& outfit, float mouth);
void addBoot(Figure& figure, const Frame& ankle, Side side);
void addPad(Figure& figure, const Limb& leg, Side side);
void addGlove(Figure& figure, const Bone& forearm, const Frame& bat, float onBat, Side side);
void addBat(Figure& figure, const Frame& bat);
void addBall(Figure& figure, const Frame& hand);

} // namespace contentgen::players
