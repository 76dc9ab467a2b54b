#include "match/scene/TapMarker.h"

#include "engine/actions/Actions.h"
#include "layout/Resolution.h"
#include "layout/ScreenKit.h"

namespace doraven {
namespace {

constexpr const char* kHintImage = "iphone_buttons_red.png";
constexpr float kFadeSeconds = 1;

/// The pictures are drawn for the right-hand side.
void putOnSide(Sprite& sprite, ShotSide side)
{
    const bool left = side == ShotSide::left;
    sprite.setPosition(left ? resolution().MATCH_CONTROLLER_TAP_LEFT : resolution().MATCH_CONTROLLER_TAP_RIGHT);
    sprite.setFlippedX(left);
}

} // namespace

ShotSide hitAreaAt(Point location)
{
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

void TapMarker::showTap(ShotSide side, bool armed)
{
    moveTo(side, armed ? kHintImage : Resolution::BACK_BUTTON_PRESSED);
    setOpacity(kOpaque);
    runAction(act::fadeOut(kFadeSeconds));
}

void TapMarker::showHint(ShotSide side)
{
    moveTo(side, kHintImage);
    setOpacity(0);
    runAction(act::sequence({act::fadeIn(kFadeSeconds), act::fadeOut(kFadeSeconds)}));
}

void TapMarker::moveTo(ShotSide side, std::string_view image)
{
    stopAllActions();
    setImage(image);
    putOnSide(*this, side);
}

} // namespace doraven
