/*
 * Maps a touch to a side of the screen and draws the pictures that mark a side. Positions and hit
 * areas come from resolution(). One marker sprite serves taps and hints alike, so each new showing
 * cancels the one before it.
 */
#include "match/scene/TapMarker.h"

#include "engine/actions/Actions.h"
#include "layout/Resolution.h"
#include "layout/ScreenKit.h"

namespace doraven {
namespace {

constexpr const char* kHintImage = "iphone_buttons_red.png";
constexpr float kFadeSeconds = 1;

// Anything but left lands on the right, ShotSide::none included.
Point placeOnSide(ShotSide side)
{
    return side == ShotSide::left ? resolution().MATCH_CONTROLLER_TAP_LEFT : resolution().MATCH_CONTROLLER_TAP_RIGHT;
}

/// The pictures are drawn for the right-hand side.
void putOnSide(Sprite& sprite, ShotSide side)
{
    sprite.setPosition(placeOnSide(side));
    sprite.setFlippedX(side == ShotSide::left);
}

} // namespace

ShotSide hitAreaAt(Point location)
{
    // The right area is tried first, so it would win wherever the two overlapped.
    if (resolution().MATCH_CONTROLLER_HIT_RIGHT_RECT.contains(location))
        return ShotSide::right;
    return resolution().MATCH_CONTROLLER_HIT_LEFT_RECT.contains(location) ? ShotSide::left : ShotSide::none;
}

NodePtr makeTapButtons()
{
    NodePtr buttons = create<Node>();
    for (const ShotSide side : {ShotSide::left, ShotSide::right})
        putOnSide(*buttons->addChild(makePicture(Resolution::TAP_BUTTON)), side);
    return buttons;
}

TapMarker::TapMarker() : Sprite(Resolution::BACK_BUTTON_PRESSED)
{
    place({.at = resolution().MATCH_CONTROLLER_TAP_SEL, .scale = resolution().ASSETS_SCALE_FACTOR});
    setOpacity(0);
}

void TapMarker::showTap(ShotSide side)
{
    // A fade still running from an earlier tap or hint would go on changing the opacity that is
    // set below.
    stopAllActions();
    setImage(Resolution::BACK_BUTTON_PRESSED);
    setPosition(placeOnSide(side));
    setOpacity(kOpaque);
    runAction(act::fadeOut(kFadeSeconds));
}

void TapMarker::showHint(ShotSide side)
{
    stopAllActions();
    setPosition(placeOnSide(side));
    if (side == ShotSide::left)
        setFlippedX(true);
    setOpacity(0);
    // One second in and one second out, which leaves the marker invisible again, as the
    // constructor made it.
    runAction(act::sequence({act::fadeIn(kFadeSeconds), act::fadeOut(kFadeSeconds)}));
}

void TapMarker::resetTapButtonImage(bool armed)
{
    if (armed)
        setImage(kHintImage);
    setFlippedX(false);
}

} // namespace doraven
