#pragma once

#include "layout/MenuLayer.h"

namespace doraven {

/// The player's career figures on a board, from which they can be reset and the achievements be opened.
class Statistics : public MenuLayer {
public:
    /// Shows the figures afresh, without a fade, if they are on the screen.
    static void resetValueRecieved();

    /// Opens the achievements.
    void setNextLayer(int tag) override;

protected:
    void onEnter() override;
    void ccTouchesBegan(const Touch& touch) override;
    void keyBackClicked() override { backPressed(); }

private:
    void loadMenuItems();
    void loadAssits();
    void addFigures();
    static void backPressed();

    NodePtr m_board;
    /// In window points.
    Rect m_achievementsKey;
};

} // namespace doraven
