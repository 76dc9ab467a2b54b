#pragma once

#include "engine/scene/Layer.h"

namespace doraven {

/// What the academy shows in place of a score card. The match takes it down when it asks to be closed.
class AcademyBoard : public Layer {
protected:
    AcademyBoard();

    static void continueMatch();
};

/// The practice so far as a graph with a bar for each ball. A touch anywhere closes it.
class AMScoreBoard : public AcademyBoard {
public:
    AMScoreBoard();

protected:
    void ccTouchesEnded(const Touch& /*touch*/) override { continueMatch(); }
};

/// The result of a skill test, which closes by itself.
class SMScoreBoard : public AcademyBoard {
public:
    SMScoreBoard();

protected:
    void onEnter() override;
};

} // namespace doraven
