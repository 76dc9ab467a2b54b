#pragma once

#include "engine/base/Geometry.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace doraven {

class Node;

/// A picture or a text on stage.
struct ShownNode {
    enum Kind { image, text };

    Kind kind;
    /// The name by which the game asked for the picture, or the text itself.
    std::string name;
    /// In layout points.
    Rect rect;
    /// False while it lies wholly outside the window, or outside the area that it is clipped to.
    bool inView;
};

/// The running match.
struct MatchView {
    int state = 0;
    /// From the release until the bat sends the ball on its way, or its path ends.
    bool ballInPlay = false;
    float timingClock = 0;
    std::string deliveryCode;
    /// "Left" or "Right" as a right-hander sees it; empty before the first ball.
    std::string bestShot;
    std::string batHand;
    int runs = 0;
    int wickets = 0;
    int overs = 0;
    /// Of the over in progress.
    int balls = 0;
    int target = 0;
    bool matchOver = false;
};

/// What the game shows now, for those who play it without eyes.
namespace look {

/// Without its namespace.
std::string className(const Node& node);

/// The picture or text that the node itself shows; empty when it has none.
std::string_view nameOf(const Node& node);

/// The id of the current menu screen, which stays as it is during a match.
int screen();

/// The class of the screen or match on stage; empty before the first.
std::string scene();

/// Every picture and text of the scene that is neither hidden nor transparent, in drawing order.
std::vector<ShownNode> stagedNodes();

/// Those of them that are in view.
std::vector<ShownNode> nodes();

/// Empty outside a match.
std::optional<MatchView> match();

} // namespace look
} // namespace doraven
