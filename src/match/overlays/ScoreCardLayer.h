#pragma once

#include "engine/scene/Layer.h"

namespace doraven {

/// The batting and bowling card of the innings, as it stands when the layer comes on stage.
class ScoreCardLayer : public Layer {
protected:
    void onEnter() override { setBatsmanBowlingCard(); }

private:
    void setBatsmanBowlingCard();
    void board();
    void continuebutton();
};

/// Closes the card that the match has up, and lets the match go on.
void continueMatch();

/// The CONTINUE button of the score card and of the academy's boards, which calls `continueMatch`, in a menu of its
/// own. `buttonAt` is the button's place in that menu.
void addContinueMenu(Node& card, Point buttonAt, int z = 0);

} // namespace doraven
