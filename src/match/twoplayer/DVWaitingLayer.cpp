/*
 * Shows the text or picture that fits the reason given at construction. The reason is fixed, so a
 * different wait needs a new layer.
 */
#include "match/twoplayer/DVWaitingLayer.h"

#include "layout/Resolution.h"
#include "layout/ScreenKit.h"

namespace doraven {
namespace {

/// As a fraction of the window's width.
constexpr float kPausedFontSize = 20.0f / 480;

} // namespace

DVWaitingLayer::DVWaitingLayer(WaitingLayerKind reason, MenuItem::Callback quit)
    : QuittableLayer(std::move(quit), UnderMenu::live), kind(reason)
{
}

void DVWaitingLayer::onEnter()
{
    const Resolution& r = resolution();
    switch (kind) {
    case kWaitingForBowler:
        // The first line stands at the centre and the second at 0.4 of the height, just below it.
        addChild(makeShadowedLabel("BOWLER IS CHOOSING A DELIVERY", r.FONT_SIZE_2), {.at = r.centre()});
        addChild(makeShadowedLabel("PLEASE WAIT...", r.FONT_SIZE_2), {.at = r.at(0.5f, 0.4f)});
        break;
    case kWaitingForUmpire:
        addChild(makePicture("iPhone_waiting.png"), {.at = r.centre()});
        break;
    case kInningsEnd:
        addChild(create<Sprite>("iphone_end_innings.png"), {.at = r.centre()});
        break;
    case kOpponentPaused:
        addChild(makeShadowedLabel("YOUR OPPONENT HAS PAUSED THE GAME.", r.WINDOW_WIDTH * kPausedFontSize),
                 {.at = r.centre()});
        // The list is empty because this case has no buttons of its own; the call itself is what
        // brings the quit button, which the other cases go without.
        addButtons({});
        break;
    }
}

} // namespace doraven
