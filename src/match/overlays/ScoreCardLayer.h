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
    static void continueMatch();
};

} // namespace doraven
