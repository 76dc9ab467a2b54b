#pragma once

#include "engine/scene/Layer.h"
#include "engine/text/Label.h"

#include <string>

namespace doraven {

struct Player;

/// The card at the start of an over. It introduces the bowler, and leads to the bat choice and the power-over dialog.
/// Those take its place in the match until they post `notification::kEnableBowlingBanner`.
class BowlingBanner : public Layer {
public:
    /// His full name, unless that is too long for the card.
    static std::string nameOf(const Player& bowler);

protected:
    void onEnter() override;
    /// While it shows, no touch gets past it, and only its menu acts on one.
    bool ccTouchBegan(const Touch& /*touch*/) override { return isVisible(); }

private:
    /// A place on the card, given on the grid of its drawing.
    Point onCard(float x, float y) const;

    void showBowlerData(const Player& bowler);
    void addLayerAssets();
    void addButtons(int powerOvers);
    void updateSelectedBat();

    void removeBowlingCard() const;
    void batsPressed();
    void powerOversPressed();
    void openOverlay(NodePtr overlay);
    void enableParentTouches();

    SpritePtr card;
    SpritePtr batPicture;
    LabelPtr batCaptionLabel;
    NodePtr m_overlay;
};

} // namespace doraven
