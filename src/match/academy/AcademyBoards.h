#pragma once

#include "engine/scene/Layer.h"

namespace doraven {

/// What the academy shows in place of a score card. The match takes it down when it asks to be closed.
class AcademyBoard : public Layer {
protected:
    /// Builds the board and its button.
    void setBatsmanBowlingCard();

private:
    void continuebutton();
    virtual void board() = 0;
};

/// The practice so far as a graph with a bar for each ball. A touch anywhere closes it.
class AMScoreBoard : public AcademyBoard {
protected:
    void onEnter() override;
    void ccTouchesEnded(const Touch& /*touch*/) override;

private:
    void board() override;
};

/// The result of a skill test, which closes by itself.
class SMScoreBoard : public AcademyBoard {
protected:
    void onEnter() override;

private:
    void board() override;
};

} // namespace doraven
