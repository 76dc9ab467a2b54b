#pragma once

#include "core/GameTypes.h"
#include "engine/scene/Layer.h"
#include "engine/text/Label.h"

#include <array>

namespace doraven {

class TManager;
struct Player;

/// The texts on the two score panels of a match. The match manager tells it when to read the score.
class DVHUD : public Layer {
public:
    explicit DVHUD(const TManager& manager);

    /// The total, the overs and the two batsmen.
    void showScore(const TManager& manager);
    /// The current rate, or else the required rate or the projected total.
    void showRate(const TManager& manager, bool current);
    void showNewOver(const Player& bowler);
    /// `ball` counts from 0.
    void markBall(int ball, int result);

private:
    struct CreaseLine {
        LabelPtr name;
        LabelPtr runs;
    };

    LabelPtr addLabel(Point position, Point anchor, Colour colour, std::string_view text = {});
    void addBatsmen();
    void showTotal(const TManager& manager);
    void showBatsmen(const TManager& manager);
    void clearOverStatsLabel();

    LabelPtr m_teamScoreLabel;
    LabelPtr m_oversLabel;
    LabelPtr m_rateTitleLabel;
    LabelPtr m_rateValueLabel;
    LabelPtr m_bowlerLabel;
    std::array<LabelPtr, kBallsPerOver> m_overStripLabels;
    /// The academy has neither of these.
    std::array<CreaseLine, 2> m_crease;
    SpritePtr m_batIndicator;
};

} // namespace doraven
