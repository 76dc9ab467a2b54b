#pragma once

#include "layout/MenuLayer.h"

/// The two pages that the choice of a bowler leads to, and that lead back to it.
namespace doraven {

/// Explains the figures on the note pad. A touch anywhere closes it.
class AcademyStatsHelp : public MenuLayer {
protected:
    void onEnter() override;
    void ccTouchesEnded(const Touch& /*touch*/) override { keyBackClicked(); }
    void keyBackClicked() override;
};

/// Asks for the batting hand, and starts the practice.
class BatHandSelect : public MenuLayer {
protected:
    void onEnter() override;
    void keyBackClicked() override;
};

} // namespace doraven
