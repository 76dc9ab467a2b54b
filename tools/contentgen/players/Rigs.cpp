#include "players/Rigs.h"

#include "common/Camera.h"

#include <algorithm>
#include <numeric>
#include <optional>

namespace contentgen::players {

using enum Part;

namespace {

/// What sets the bowler's layers apart from a fielder's: the same sheet of parts serves both.
struct Outfielder {
    Layer headwear;
    std::vector<Part> head;      ///< The parts that the head layer takes.
    std::vector<Part> rightHand; ///< And the right hand.
    std::optional<Layer> ball;   ///< A layer of its own for the ball, after all the others.
};

/// The layers of a player in the field, in the game's part order.
std::vector<Layer> outfieldLayers(Outfielder player)
{
    std::vector<Layer> layers{{"boots-", Tint::None, {LeftBoot, RightBoot}},
                              std::move(player.headwear),
                              {"head-", Tint::Skin, std::move(player.head)},
                              {"lefthand-", Tint::Skin, {LeftArm}},
                              {"righthand-", Tint::Skin, std::move(player.rightHand)},
                              {"leftsleeve-", Tint::Sleeve, {LeftSleeve}},
                              {"rightsleeve-", Tint::Sleeve, {RightSleeve}},
                              {"legs-", Tint::Pants, {LeftLeg, RightLeg}},
                              {"shirt-", Tint::Shirt, {Shirt, Print}},
                              {"shadow-", Tint::None, {Shadow}}};
    if (player.ball)
        layers.push_back(std::move(*player.ball));
    return layers;
}

} // namespace

// The layout profiles place each rig a few points apart in y. These positions lie between them, nearest to that of
// the 1024x600 profile.

const Rig kBatsman{
    .name = "batsman",
    .frameStem = "Batsman_",
    .dataKey = "BatsmanData",
    .layers = {{"cap", Tint::Cap, {Cap}},
               {"face", Tint::Skin, {Face, Eyes}},
               {"shirt", Tint::Shirt, {Shirt}},
               {"leftleg", Tint::Pants, {LeftLeg}},
               {"rightleg", Tint::Pants, {RightLeg}},
               {"sleeveleft", Tint::Sleeve, {LeftSleeve}},
               {"sleeveright", Tint::Sleeve, {RightSleeve}},
               {"leftarm", Tint::Skin, {LeftArm}},
               {"rightarm", Tint::Skin, {RightArm}},
               // The two bands take no kit colour, so they carry the helmet's steel and the shirt's white print.
               {"bandleft", Tint::None, {Grille, Glint}},
               {"bandright", Tint::None, {Print}},
               {"leftpad", Tint::None, {LeftPad}},
               {"rightpad", Tint::None, {RightPad}},
               {"bat", Tint::None, {Bat}},
               {"leftboot", Tint::None, {LeftBoot}},
               {"rightboot", Tint::None, {RightBoot}},
               {"rightgloove", Tint::None, {RightGlove}},
               {"leftgloove", Tint::None, {LeftGlove}},
               {"hairs", Tint::Hair, {Hair}}},
    .origin = {0, 0, 1.22f},
    .heading = 0,
    .position = {232.2f, 115.0f},
    .frameSize = {220, 220},
};

const Rig kNonStriker{
    .name = "nonStriker",
    .frameStem = "",
    .dataKey = "",
    .layers = {{"Bat-Nonstriker", Tint::None, {}},
               {"Skin-Nonstriker", Tint::Skin, {Face, Eyes, Hair, LeftArm, RightArm}},
               {"Pants-Nonstriker", Tint::Pants, {LeftLeg, RightLeg}},
               {"Sleeves-Nonstricker", Tint::Sleeve, {LeftSleeve, RightSleeve}},
               {"Shirt-Nonstriker", Tint::Shirt, {Shirt}},
               {"Cap-Nonstriker", Tint::Cap, {Cap}}},
    .origin = camera::groundAt({237.5f, 164.5f}),
    .heading = 180,
    .position = {235, 177.5f},
    .frameSize = {48, 48},
    .drawnScale = {1, 1.2f},
};

const Rig kBowler{
    .name = "bowler",
    .frameStem = "Bowler_",
    .dataKey = "BowlerData",
    .layers = outfieldLayers({.headwear = {"hairs-", Tint::Hair, {Hair}},
                              .head = {Face, Eyes},
                              .rightHand = {RightArm},
                              .ball = Layer{"ball-", Tint::None, {Ball}}}),
    .origin = {1.15f, 0, 19.3f},
    .heading = 180,
    .position = {297.29f, 183.9f},
    .frameSize = {80, 64},
    .drawnScale = {1.2f, 1.2f},
};

const Rig kFielder{
    .name = "fielder",
    .frameStem = "fielder_",
    .dataKey = "FielderData",
    .layers = outfieldLayers({.headwear = {"cap-", Tint::Cap, {Cap}},
                              .head = {Face, Eyes, Hair},
                              .rightHand = {RightArm, Ball},
                              .ball = std::nullopt}),
    // Fielders stand all across the ground, so they are drawn as seen from straight ahead.
    .origin = camera::groundAt({camera::kVanishingPoint.x, 170}),
    .heading = 180,
    .position = {camera::kVanishingPoint.x, 182},
    .frameSize = {96, 64},
};

const Rig kUmpire{
    .name = "umpire",
    .frameStem = "umpire_",
    .dataKey = "",
    .layers = {{"", Tint::None, {}}},
    .origin = camera::groundAt({266.4f, 169.5f}),
    .heading = 180,
    .position = {266.67f, 180.7f},
    .frameSize = {48, 56},
};

Frame Rig::toField() const
{
    return {origin, rotation({heading, 0, 0}) * kLargerThanLife};
}

glm::vec3 Rig::fromField(glm::vec3 point) const
{
    return glm::inverse(toField().axes) * (point - origin);
}

int Rig::zOrder(size_t layer) const
{
    return layers[layer].parts == std::vector{Shadow} ? 0 : static_cast<int>(layer) + 1;
}

std::vector<size_t> Rig::drawingOrder() const
{
    std::vector<size_t> order(layers.size());
    std::iota(order.begin(), order.end(), 0);
    std::ranges::sort(order, {}, [&](size_t layer) { return zOrder(layer); });
    return order;
}

std::string Rig::frameName(const Layer& layer, int number) const
{
    return layer.name + frameSuffix(number);
}

std::string Rig::frameSuffix(int number) const
{
    constexpr size_t kDigits = 4;
    const std::string digits = std::to_string(number);
    return (frameStem.empty() ? "" : frameStem + std::string(kDigits - digits.size(), '0') + digits) + ".png";
}

} // namespace contentgen::players
