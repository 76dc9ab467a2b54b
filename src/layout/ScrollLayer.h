#pragma once

#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"

#include <optional>
#include <vector>

namespace doraven {

/// A row of pages, counted from 1, that follows a finger at half its speed and settles on a page when it lifts.
class ScrollLayer : public Layer {
public:
    /// A tile's tap is pending, or `MenuStates::scrollLock` is set. The lists and their tiles then ignore the finger,
    /// and the tile screens their buttons.
    static bool isHeld();

    /// A flick turns the page after an eighth of its width; a drag of more moves than this needs the whole width.
    static constexpr int kMostMovesOfAFlick = 29;

    /// The pages stand the layout's width less `margin` apart. A start page outside the row becomes the nearest one.
    ScrollLayer(const std::vector<NodePtr>& pages, int margin, int startPage);

    /// Hands the page dots, which must not scroll, to the node that the list has been added to.
    void addPageIndicatorsToParent();

    /// Enables the tiles of every page; they come on stage disabled.
    void enableMenuButtons();

    int getCurrentPage() const { return currentPage; }

    /// Without a slide.
    void JumpToPage(int page);
    void moveToPage(int page);
    void moveToNextPage();
    void moveToPreviousPage();
    /// The slow turn with which a screen moves on by itself. On the last page it does nothing.
    void scrollToNextPage();

protected:
    bool ccTouchBegan(const Touch& touch) override;
    void ccTouchMoved(const Touch& touch) override;
    void ccTouchEnded(const Touch& touch) override;
    void ccTouchCancelled(const Touch& touch) override;

private:
    void addIndicators();
    /// This many design points apart, centred in the window.
    void updateIndicators();
    /// Makes it the current page, or the nearest one that there is, and leaves the row where it stands.
    void turnTo(int page);
    void slideToPage(int page, float seconds);
    void release(int distance);
    Point restingPosition() const;

    int pageWidth;
    int pageCount;
    int currentPage = 1;
    /// Where the finger came down, for as long as it is held.
    std::optional<int> touchStartX;
    int moveCount = 0;
    NodePtr indicatorLayer;
    std::vector<SpritePtr> m_dots;
};

} // namespace doraven
