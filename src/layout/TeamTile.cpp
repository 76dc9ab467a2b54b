/*
 * Puts a team's name, a player's figure and a trophy on a tile, all as children of the node that
 * is passed in. A figure is a table of picture layers stacked in table order, with the tinted ones
 * coloured from the kit that is looked up by name. Places start from the tile's content size, so
 * the tile must have its size before any of these functions is called.
 */
#include "layout/TeamTile.h"

#include "core/GameState.h"
#include "core/Text.h"
#include "layout/Resolution.h"
#include "layout/ScreenKit.h"

#include <span>

namespace doraven {
namespace {

// `TileScreen::addTeamTile` adds the name before the batsman, so it is this z, not the order of
// adding, that keeps the name in front.
constexpr int kZName = 5;
constexpr float kNameWidth = 0.9f;

/// One layer of a figure, and the colour of the kit that tints it, if any does.
struct FigurePart {
    const char* image;
    // Names a field of the kit and not a colour, so that one table serves all kits. Null leaves
    // the picture's own colours.
    Colour Kit::*tint = nullptr;
};

// Listed from back to front: the untinted shading comes last, so that it falls on the coloured
// layers.
constexpr FigurePart kBatsman[] = {
    {"BatsmenBodyParts/skin.png", &Kit::skin},   {"BatsmenBodyParts/Hair.png", &Kit::hair},
    {"BatsmenBodyParts/cap.png", &Kit::cap},     {"BatsmenBodyParts/Pants.png", &Kit::pants},
    {"BatsmenBodyParts/shirt.png", &Kit::shirt}, {"BatsmenBodyParts/sleves.png", &Kit::sleeve},
    {"BatsmenBodyParts/shadding.png"},
};

// The torso is tinted with `pants`, so a kit's `shirt` colour shows on the batsman only.
constexpr FigurePart kBowler[] = {
    {"BowlerBodyParts/Torso.png", &Kit::pants},
    {"BowlerBodyParts/Sleeves.png", &Kit::sleeve},
    {"BowlerBodyParts/Boots.png"},
    {"BowlerBodyParts/Skin.png", &Kit::skin},
    {"BowlerBodyParts/hair.png", &Kit::hair},
    {"BowlerBodyParts/Overlay.png"},
};

void addFigure(Node& tile, std::span<const FigurePart> parts, std::string_view kitName, const Placement& placement)
{
    const Kit* kit = lookUp(GameState::sharedGameState().batColourData, kitName);
    for (const FigurePart& part : parts) {
        // The layers share one place and anchor, so the pictures of a figure line up only if they
        // have the same canvas size.
        auto layer = tile.addChild(create<Sprite>(part.image), placement);
        if (part.tint)
            layer->setColour(kit ? kit->*part.tint : kBlack);
    }
}

void addTrophy(Node& tile, std::string_view image, float offsetX)
{
    tile.addChild(create<Sprite>(image),
                  {.at = tile.contentSize().centre() + Point{offsetX, -resolution().TROPHY_OFFSET_Y}});
}

} // namespace

void addTeamName(Node& tile, std::string_view name, float height)
{
    const Size size = tile.contentSize();
    tile.addChild(makeShadowedLabel(toupper(name), resolution().FONT_SIZE_2, {size.width * kNameWidth, 0}),
                  {.at = size.at(0.5f, height), .z = kZName});
}

void addBatsmanFigure(Node& tile, std::string_view kitName)
{
    // The anchor lies a quarter of the picture's height below it, which lifts the figure by that
    // much above the tile's bottom edge.
    addFigure(tile, kBatsman, kitName, {.at = tile.contentSize().at(0.105f, 0), .anchor = Point{0, -0.25f}});
}

void addBowlerFigure(Node& tile, std::string_view kitName)
{
    addFigure(tile, kBowler, kitName, {.at = tile.contentSize().at(0.95f, 0), .anchor = anchor::kBottomRight});
}

void addTrophyBesideBatsman(Node& tile, std::string_view image)
{
    // The batsman stands at the left, so the trophy moves right of the centre; beside a bowler the
    // sign is reversed.
    addTrophy(tile, image, resolution().TROPHY_OFFSET_X);
}

void addTrophyBesideBowler(Node& tile, std::string_view image)
{
    addTrophy(tile, image, -resolution().TROPHY_OFFSET_X);
}

} // namespace doraven
