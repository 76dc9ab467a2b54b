/*
 * Builds the academy's two boards and decides how each one closes. On entering, a board calls
 * setBatsmanBowlingCard(), which adds the continue button and then the subclass's own board(). The
 * graph waits for a touch and the test's result for a timer; both then call continueMatch().
 */
#include "match/academy/AcademyBoards.h"

#include "core/GameState.h"
#include "core/Text.h"
#include "layout/Resolution.h"
#include "layout/ScreenKit.h"
#include "match/academy/SMManager.h"
#include "match/overlays/ScoreCardLayer.h"

namespace doraven {
namespace {

constexpr int kZContinue = 20;
constexpr float kResultSeconds = 2;

/// As fractions of the graph's picture: the foot of the first bar, and the size of a bar for one run.
constexpr Point kGraphOrigin{0.2880562f, 0.30416667f};
constexpr Size kOneRun{0.012482435f, 0.07985417f};

/// It stands on the baseline, or for a wicket hangs from it.
SpritePtr makeBar(const Rect& graph, int ball, int result)
{
    auto bar = create<Sprite>(Resolution::MANHATTAN_BAR_ASSET);
    const float left = kGraphOrigin.x + kOneRun.width * static_cast<float>(ball);
    // A four is 4 * 0.0799, about 0.32 of the graph's height. A result of 0 gives a bar without
    // height that still takes up its column.
    const float height = kOneRun.height * static_cast<float>(result) * graph.height;
    bar->place({.at = graph.origin() + graph.size().at(left, kGraphOrigin.y), .anchor = anchor::kBottomLeft});
    bar->setScaleX(kOneRun.width * graph.width / bar->contentSize().width);
    // The negative scale flips the bar about its bottom left anchor, so it hangs down from the
    // baseline, at one fixed length whatever the negative value.
    bar->setScaleY(result < 0 ? -resolution().ACADMEY_SCALE : height / bar->contentSize().height);
    return bar;
}

} // namespace

void AcademyBoard::setBatsmanBowlingCard()
{
    continuebutton();
    board();
}

void AcademyBoard::continuebutton()
{
    addContinueMenu(*this, resolution().AM_SCORECARD_CONTINUE_IMAGE, kZContinue);
}

void AMScoreBoard::onEnter()
{
    setBatsmanBowlingCard();
    registerWithTouchDispatcher({.kind = TouchRule::standard});
}

void AMScoreBoard::ccTouchesEnded(const Touch& /*touch*/)
{
    continueMatch();
}

void AMScoreBoard::board()
{
    const Resolution& r = resolution();
    const SpritePtr graph =
        addChild(create<Sprite>(r.MANHATTAN_GRAPH_ASSET), {.at = r.centre(), .scale = r.MANHATTAN_SCALE});
    // The bars are children of the board, not of the graph, so they are measured from the graph's
    // bounding box, which already includes its scale.
    for (int ball = 0; const int result : GameState::sharedGameState().overStats)
        addChild(makeBar(graph->boundingBox(), ball++, result));
}

void SMScoreBoard::onEnter()
{
    setBatsmanBowlingCard();
    performSelectorAfterDelay(continueMatch, kResultSeconds);
}

void SMScoreBoard::board()
{
    // AcademyMode::MatchEnds() stores this verdict, and resetTally() clears it.
    const bool passed = SMManager::sharedManager().levelPassed;
    addChild(create<Sprite>(passed ? Resolution::SUCCESS_ASSET : Resolution::FAILED_ASSET),
             {.at = windowSize().centre()});
}

} // namespace doraven
