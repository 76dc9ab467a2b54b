#pragma once

#include "layout/MenuLayer.h"

/// The World Cup's screens between its boards and its matches.
namespace doraven {

/// Tells the player what lies ahead, and leads through the intro video to the first board.
class DVWorldCupLoadingScreen : public MenuLayer {
public:
    /// There is one way on, whatever the tag.
    void setNextLayer(int tag) override;

protected:
    void onEnter() override;
};

/// The coach names the next opponent, and the match starts from here.
class DVWorldCupMessageScreen : public MenuLayer {
protected:
    void onEnter() override;
    void keyBackClicked() override;
};

/// The options: to leave the cup for later, or to retire.
class DVWorldCupQuitScreen : public MenuLayer {
protected:
    void onEnter() override;
    void keyBackClicked() override;
};

/// Shows for a moment how the cup has ended, and goes on to the board of the player's last stage.
class DVWorldCupOverScreen : public MenuLayer {
protected:
    void onEnter() override;
};

} // namespace doraven
