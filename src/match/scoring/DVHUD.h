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

    void loadAssits(const TManager& manager);
    LabelPtr addLabel(Point position, Point anchor, Colour colour, std::string_view text = {});
    void addBatsmen();
    void displayTeamScore(const TManager& manager);
    void showBatsmen(const TManager& manager);
    void showBowler(const char* tag, const Player& bowler);
    void clearOverStatsLabel();

    LabelPtr teamScoreLabel;
    LabelPtr oversLabel;
    LabelPtr rateTitleLabel;
    LabelPtr rateValueLabel;
    LabelPtr bowlerLabel;
    std::array<LabelPtr, kBallsPerOver> overStripLabels;
    /// The academy has neither of these.
    std::array<CreaseLine, 2> m_crease;
    SpritePtr batIndicator;
};

} // namespace doraven
