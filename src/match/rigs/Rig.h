#pragma once

#include "core/GameData.h"
#include "engine/scene/Sprite.h"
#include "layout/profile/Metrics.h"

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace doraven {

/// A person drawn as one sprite for each part of his body, all centred on the rig's position.
///
/// One action moves all the parts, so they cannot fall out of step, and whatever a rig is told to show ends the
/// animation that it was playing.
class Rig : public Node {
public:
    /// The frame that every rig starts on.
    static constexpr int kAtRest = 1;

    /// A part's frames are named by its prefix, `imagePath` and a four-digit number.
    Rig(const std::vector<RigPart>& parts, std::string imagePath, const Table<PartAnimations>& animations);

    void showFrame(int number);
    /// Plays the animation and then shows a still frame.
    void play(std::string_view animation, int restoreFrame, float framePeriod = Metrics::GAME_FPS);
    /// Plays the animation, stays on its last frame and calls `whenDone`.
    void playThen(std::string_view animation, std::function<void()> whenDone, float framePeriod = Metrics::GAME_FPS);
    /// In frames; 0 for an animation that does not exist.
    size_t lengthOf(std::string_view animation) const;

    void setFlipped(bool flipped);
    const Sprite& part(size_t index) const { return *m_parts[index].sprite; }

protected:
    void tint(std::initializer_list<size_t> parts, Colour colour);

private:
    struct Part {
        SpritePtr sprite;
        std::string prefix;
    };
    /// A frame for each part.
    using Pose = std::vector<SpriteFramePtr>;
    class Playback;

    Pose poseOf(int frame) const;
    void strike(const Pose& pose);

    std::vector<Part> m_parts;
    std::string m_imagePath;
    const Table<PartAnimations>& m_animations;
};

} // namespace doraven
