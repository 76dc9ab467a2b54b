/*
 * Builds the card that introduces the two sides and sets the player's task, from the game state
 * and the teams held by `TManager`. Both teams are used unchecked, so they must be set before the
 * layer is entered. The title is a child of the layer itself, while names, flags, task lines and
 * the play button are children of the card, placed by fractions of its size. The play button ends
 * the introduction by asking the current match to remove it.
 */
#include "match/overlays/MatchIntro.h"

#include "core/GameState.h"
#include "core/Text.h"
#include "layout/Resolution.h"
#include "layout/ScreenKit.h"
#include "match/scene/GamePlay.h"
#include "match/scoring/TManager.h"

#include <array>

namespace doraven {
namespace {

/// Places on the card, as fractions of its size. The names and the flags stand to either side of the middle.
constexpr float kSidesY = 0.7466919f;
constexpr float kNameOffset = 0.1f;
/// A longer name is shrunk to fit, or it would run over the card's edge.
constexpr float kNameRoom = 0.37f;
constexpr float kFlagOffset = 0.055f;
// One height for each line, measured from the card's bottom edge, so the first line stands
// highest. The size of this array also fixes how many lines `taskOf` returns.
constexpr std::array kTaskY{0.5652174f, 0.489603f, 0.41398865f};
constexpr float kPlayButtonY = 0.1805293f;

struct Emblem {
    const char* image;
    /// How far its centre lies below the card's top edge, as a fraction of the card's height.
    float drop;
};

Emblem emblemOf(GameMode mode)
{
    switch (mode) {
    case kModeRadorEraroderur:
        return {Resolution::IPhone_Wd_Title, 0.018f};
    case kModeWorldCup:
        return {Resolution::IPhone_Wc_Tile, 0.07f};
    case kModeIPL:
        return {Resolution::IPhone_Ipl_Tile, 0.06f};
    case kModeDOD:
        return {Resolution::IPhone_Dod_Tile, 0.06f};
    // The All Stars mode lands here, and so does any mode without a case of its own.
    default:
        return {Resolution::IPhone_Ass_Title, 0.055f};
    }
}

std::array<std::string, kTaskY.size()> taskOf(const GameState& game, const std::string& opponent)
{
    if (game.gameMode == kModeDuvIrezUzud) {
        return {"The All Stars have sent you in to bat. Score as many",
                FormattedString("runs as you can off %d overs. Make every ball count!", game.oversPerInnings),
                "Good luck."};
    }
    // With 5 overs and a target of 60 against Kenya this reads "You have 5 overs to chase Kenya's
    // total of 60."
    const std::string chase = FormattedString("You have %d overs to chase %s's total of %d.", game.oversPerInnings,
                                              opponent.c_str(), game.targetScore);
    if (game.gameMode == kModeRadorEraroderur)
        return {chase, "You must win to progress to the next opponent.", "Good luck!"};
    // This task needs just two lines, and the space fills the third place so that `addTask` can
    // make a label for each height.
    return {chase, "Good luck!", " "};
}

} // namespace

void MatchIntro::onEnter()
{
    const Resolution& r = resolution();
    // Without this the layer would be placed by its lower-left corner, and the centre anchor given
    // next would have no effect on its position.
    setIgnoresAnchorForPosition(false);
    place({.at = r.at(0.5f, 0.45f), .anchor = anchor::kCentre, .scale = r.ASSETS_SCALE_FACTOR});
    addLayerAssets();
}

void MatchIntro::addLayerAssets()
{
    const Resolution& r = resolution();
    const SpritePtr card = addChild(create<Sprite>("match_intro.png"), {.at = r.centre()});
    addTitle(*card);
    addSides(*card);
    addTask(*card);

    const auto play = create<MenuItemSprite>(r.IPhone_Play_Button, r.IPhone_Play_Button_Pressed, playPressed);
    play->setPosition(card->contentSize().at(0.5f, kPlayButtonY));
    card->addChild(makeMenu({play}));
}

void MatchIntro::addTitle(const Node& card)
{
    const Emblem emblem = emblemOf(GameState::sharedGameState().gameMode);
    // The box is in the layer's coordinates, which the title needs as the layer's child. A drop of
    // 0.07 puts its centre at 0.93 of the card's height, so that a tall emblem can stand out over
    // the top edge.
    const Rect box = card.boundingBox();
    addChild(makePicture(emblem.image), {.at = box.origin() + box.size().at(0.5f, 1 - emblem.drop)});
}

void MatchIntro::addSides(Node& card)
{
    const Size size = card.contentSize();
    const float fontSize = resolution().FONT_SIZE_2 * 0.9f;
    // `direction` is -1 for the left side and 1 for the right. On the left the name ends at 0.4 of
    // the width and, with its room of 0.37, reaches no further than 0.03; the flag is centred at
    // 0.445, between the name and the "v".
    const auto addSide = [&](const Team& team, float direction, Point nameAnchor) {
        const std::string name = toupper(team.name);
        card.addChild(makeLabel(name, fontSizeToFit(name, fontSize, size.width * kNameRoom)),
                      {.at = size.at(0.5f + direction * kNameOffset, kSidesY), .anchor = nameAnchor});
        // IPL teams are shown by name alone. In the other modes the picture is found by the team's
        // name as it is stored, not by the capitals on the label, so a new team needs a file of
        // exactly that name.
        if (GameState::sharedGameState().gameMode != kModeIPL) {
            card.addChild(create<Sprite>("Flags/" + team.name + ".png"),
                          {.at = size.at(0.5f + direction * kFlagOffset, kSidesY)});
        }
    };

    const TManager& manager = TManager::sharedTManager();
    addSide(*manager.battingTeam, -1, anchor::kRight);
    card.addChild(makeLabel("v", fontSize), {.at = size.at(0.5f, kSidesY)});
    addSide(*manager.bowlingTeam, 1, anchor::kLeft);
}

void MatchIntro::addTask(Node& card)
{
    // The bowling side is named as the opponent, so the text addresses the player as the one who
    // bats.
    const auto lines = taskOf(GameState::sharedGameState(), TManager::sharedTManager().bowlingTeam->name);
    for (size_t i = 0; i < lines.size(); ++i)
        card.addChild(makeLabel(lines[i], resolution().FONT_SIZE_2 * 0.7f),
                      {.at = card.contentSize().at(0.5f, kTaskY[i])});
}

void MatchIntro::playPressed()
{
    playClick();
    GameState::sharedGameState().currentGamePlay->removeMatchIntro();
}

} // namespace doraven
