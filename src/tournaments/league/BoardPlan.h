#pragma once

#include "engine/base/Geometry.h"

#include <array>
#include <optional>

namespace doraven {

/// Where each text of each stage stands on a league's board.
struct BoardPlan {
    struct Spot {
        Point at;
        Point anchor;
    };
    template <size_t count>
    using Lines = std::array<Spot, count>;

    /// "vs" follows the first team on its line. So does the second team, unless it has a line of its own.
    struct Fixture {
        Spot title;
        Spot team1;
        std::optional<Spot> team2;
    };

    Spot nextMatch;

    /// The columns of the table are the name, the matches played and the points.
    Lines<3> headings;
    Lines<3> firstRow;
    float rowStep;
    Spot groupOpponent;
    Lines<4> failedToQualify;

    std::array<Fixture, 2> playOffs;
    float wordGap;
    Spot playOffOpponent;
    Lines<4> knockedOut;

    /// Takes the name of the first finalist. A narrow board breaks the line.
    const char* finalistFormat;
    Spot finalist;
    Lines<2> eliminated;
    Lines<2> preFinalMatch;

    Lines<2> preFinalLoser;
    Lines<4> finalMatch;
    Lines<3> champions;
    Lines<3> congratulations;
    Lines<4> beatenFinalist;
};

/// In the window.
BoardPlan iplBoardPlan();
/// On a score box of this size.
BoardPlan dodBoardPlan(Size box);

} // namespace doraven
