#pragma once

#include "layout/MenuLayer.h"

namespace doraven {

/// The player's career figures on a board, from which they can be reset and the achievements be opened.
class Statistics : public MenuLayer {
public:
    /// Shows the figures afresh, without a fade, if they are on the screen.
    static void resetValueRecieved();

protected:
    void onEnter() override;
    void ccTouchesBegan(const Touch& touch) override;
    void keyBackClicked() override;

private:
    void addBoard();
    void addFigures();

    NodePtr m_board;
};

} // namespace doraven
