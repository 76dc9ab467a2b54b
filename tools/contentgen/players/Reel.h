#pragma once

#include "players/Pose.h"
#include "players/Rigs.h"

#include <map>

namespace contentgen::players {

/// The moment at which an animation meets the ball.
struct Meeting {
    int frame;       ///< Played, from 1.
    glm::vec3 point; ///< On the field.
};

struct Animation {
    std::string name;
    std::vector<int> frames; ///< The number of each played frame.
    std::optional<Meeting> meeting;
};

/// Every frame of one rig, worked out from the key poses of its file in content/players.
struct Reel {
    static Reel load(const Path& content, const Rig& rig);

    const Pose& pose(int number) const { return poses[frames.at(number)]; }

    std::vector<Pose> poses;      ///< No two are alike.
    std::map<int, size_t> frames; ///< The index of each numbered frame's pose.
    std::vector<Animation> animations;
};

} // namespace contentgen::players
