#pragma once

#include "engine/text/Label.h"
#include "layout/MenuLayer.h"

namespace doraven {

/// The instruction pictures, which a tap anywhere turns. It leads back to `MenuStates::returnScreen`.
class HowToPlay : public MenuLayer {
protected:
    void onEnter() override;
    void ccTouchesEnded(const Touch& touch) override;
    void keyBackClicked() override { backPressed(); }

private:
    void showPage(int page);
    static void backPressed();

    /// Counted from 1.
    int pageCounter = 0;
    SpritePtr pagePicture;
    LabelPtr pageLabel;
};

} // namespace doraven
