/*
 * Lays pages side by side and moves the whole layer, so that the current page stands at the
 * window's left edge. A touch shifts the row from its resting position, and its release picks a
 * page by distance and number of moves. Page changes go through `turnTo`, which limits the number,
 * updates the dots and stops a running slide; the caller then jumps or slides to the resting
 * position. The dots live in a layer of their own, which the owner must attach after adding the
 * list to a parent.
 */
#include "layout/ScrollLayer.h"

#include "core/Sounds.h"
#include "engine/actions/Actions.h"
#include "engine/platform/Audio.h"
#include "layout/MenuStates.h"
#include "layout/Resolution.h"
#include "layout/ScreenKit.h"
#include "layout/ScrollLayerMenuItem.h"

#include <algorithm>
#include <cstdlib>

namespace doraven {
namespace {

constexpr float kSnapSeconds = 0.2f;
constexpr float kTurnSeconds = 0.15f;
constexpr float kSlowTurnSeconds = 1;
constexpr int kTagSlide = 1;

/// Drags start only between these heights, which keeps them off the corner buttons.
constexpr float kLowestDrag = 50;
constexpr float kHighestDrag = 800;
constexpr float kDragShare = 0.5f;
constexpr int kLongestSilentDrag = 9;
constexpr int kFlicksPerPage = 8;

constexpr float kDotSpacing = 13;
constexpr float kDotHeight = 30;
constexpr int kZIndicator = 3000;

} // namespace

bool ScrollLayer::isHeld()
{
    return ScrollLayerMenuItem::isButtonPressed() || menuStates().scrollLock;
}

ScrollLayer::ScrollLayer(const std::vector<NodePtr>& pages, int margin, int startPage)
    : pageWidth(static_cast<int>(resolution().WINDOW_WIDTH) - margin), pageCount(static_cast<int>(pages.size()))
{
    for (int index = 0; const NodePtr& page : pages)
        addChild(page, {.at = Point{static_cast<float>(index++ * pageWidth), 0}, .anchor = anchor::kBottomLeft});
    // No dots exist yet, so the update inside this call does nothing; `addIndicators` lights the
    // right one afterwards.
    JumpToPage(startPage);
    addIndicators();
    registerWithTouchDispatcher({});
}

void ScrollLayer::addPageIndicatorsToParent()
{
    // Does nothing while the list has no parent, and the dots then stay unseen.
    if (parent())
        parent()->addChild(indicatorLayer, {.z = kZIndicator});
}

void ScrollLayer::enableMenuButtons()
{
    // Finds only tiles that are direct children of a page. As a tile disables itself on entering
    // the stage, call this after that.
    for (const NodePtr& page : children())
        for (const NodePtr& child : page->children())
            if (auto* tile = dynamic_cast<ScrollLayerMenuItem*>(child.get()))
                tile->setEnabled(true);
}

void ScrollLayer::JumpToPage(int page)
{
    turnTo(page);
    setPosition(restingPosition());
}

void ScrollLayer::moveToPage(int page)
{
    slideToPage(page, kSnapSeconds);
}

void ScrollLayer::moveToNextPage()
{
    slideToPage(currentPage + 1, kTurnSeconds);
}

void ScrollLayer::moveToPreviousPage()
{
    slideToPage(currentPage - 1, kTurnSeconds);
}

void ScrollLayer::scrollToNextPage()
{
    if (currentPage < pageCount)
        slideToPage(currentPage + 1, kSlowTurnSeconds);
}

bool ScrollLayer::ccTouchBegan(const Touch& touch)
{
    // A start that is already set means a finger is down, so a second one is refused. The moved
    // and ended handlers rely on the start set here.
    if (touchStartX || touch.location.y <= kLowestDrag || touch.location.y >= kHighestDrag)
        return false;
    touchStartX = static_cast<int>(touch.location.x);
    moveCount = 0;
    return true;
}

void ScrollLayer::ccTouchMoved(const Touch& touch)
{
    if (isHeld())
        return;
    // A slide still running would keep overwriting the position set from the finger.
    stopActionByTag(kTagSlide);
    // Measured from the resting position and not from the last move, so errors do not add up: a
    // finger 100 points to the left puts the row 50 to the left.
    setPosition(restingPosition() + Point{(touch.location.x - static_cast<float>(*touchStartX)) * kDragShare, 0});
    ++moveCount;
}

void ScrollLayer::ccTouchEnded(const Touch& touch)
{
    // Tiles hear the finger before the list does. A tap that a tile has just accepted therefore
    // already counts as held here, and cannot turn the page as well.
    if (isHeld()) {
        ccTouchCancelled(touch);
        return;
    }
    release(static_cast<int>(touch.location.x) - *touchStartX);
    touchStartX.reset();
}

void ScrollLayer::ccTouchCancelled(const Touch& /*touch*/)
{
    // Without a counted move the row was not displaced, so there is nothing to slide back.
    if (moveCount > 0)
        moveToPage(currentPage);
    touchStartX.reset();
}

void ScrollLayer::release(int distance)
{
    if (std::abs(distance) > kLongestSilentDrag)
        playEffect(sound::kWhoosh);

    // With pages 800 apart, up to 29 moves turn the page beyond 100 points, and 30 or more only
    // beyond 800. The distance is the finger's, not the halved one of the row.
    const int threshold = moveCount > kMostMovesOfAFlick ? pageWidth : pageWidth / kFlicksPerPage;
    if (distance < -threshold && currentPage < pageCount)
        moveToNextPage();
    else if (distance > threshold && currentPage > 1)
        moveToPreviousPage();
    else
        moveToPage(currentPage);
}

void ScrollLayer::addIndicators()
{
    const Resolution& r = resolution();
    const float step = r.scaled(kDotSpacing);
    const float left = (r.WINDOW_WIDTH - step * static_cast<float>(pageCount)) / 2;
    // This layer is not made a child of the list, since it would then scroll along with the pages.
    indicatorLayer = create<Layer>();
    for (int index = 0; index < pageCount; ++index) {
        m_dots.push_back(
            indicatorLayer->addChild(makePicture(Resolution::INDICATOR_OFF),
                                     {.at = Point{left + step * static_cast<float>(index), r.scaled(kDotHeight)}}));
    }
    updateIndicators();
}

void ScrollLayer::updateIndicators()
{
    for (int page = 1; const SpritePtr& dot : m_dots)
        dot->setImage(page++ == currentPage ? Resolution::INDICATOR_ON : Resolution::INDICATOR_OFF);
}

void ScrollLayer::turnTo(int page)
{
    // The lower limit is applied last, so an empty row still gives page 1 and not 0.
    currentPage = std::max(1, std::min(page, pageCount));
    updateIndicators();
    stopActionByTag(kTagSlide);
}

void ScrollLayer::slideToPage(int page, float seconds)
{
    turnTo(page);
    // The tag lets `turnTo` or a new drag stop this slide.
    runAction(act::moveTo(seconds, restingPosition()), kTagSlide);
}

Point ScrollLayer::restingPosition() const
{
    // Page 1 rests at 0; with pages 700 apart, page 3 rests at -1400.
    return {static_cast<float>(pageWidth * (1 - currentPage)), 0};
}

} // namespace doraven
