#pragma once

#include "layout/MenuLayer.h"

/// The two pages that the choice of a bowler leads to.
namespace doraven {

/// Back leads to the choice of a bowler again.
class PracticePage : public MenuLayer {
protected:
    void keyBackClicked() override;
};

/// Explains the figures on the note pad. A touch anywhere closes it.
class AcademyStatsHelp : public PracticePage {
protected:
    void onEnter() override;
    void ccTouchesEnded(const Touch& /*touch*/) override { keyBackClicked(); }
};

/// Asks for the batting hand, and starts the practice.
class BatHandSelect : public PracticePage {
protected:
    void onEnter() override;
};

} // namespace doraven
