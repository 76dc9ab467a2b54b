#pragma once

#include "core/GameData.h"
#include "layout/profile/Metrics.h"
#include "match/rigs/BodyParts.h"

#include <functional>
#include <initializer_list>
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

    const Sprite& part(size_t index) const { return *parts[index].getPart(); }
    /// In frames; 0 for an animation that does not exist.
    size_t lengthOf(std::string_view animation) const;

protected:
    Rig(const std::vector<RigPart>& data, std::string_view imagePath, const Table<PartAnimations>& animations);

    void showFrame(int number);
    /// Plays the animation and then shows a still frame.
    void play(std::string_view animation, int restoreFrame, float framePeriod = Metrics::GAME_FPS);
    /// Plays the animation, stays on its last frame and calls `whenDone`.
    void playThen(std::string_view animation, std::function<void()> whenDone, float framePeriod = Metrics::GAME_FPS);
    void setFlipped(bool flipped);
    void tint(std::initializer_list<size_t> indices, Colour colour);

private:
    class Playback;

    std::vector<BodyParts> parts;
    const Table<PartAnimations>& m_animations;
};

} // namespace doraven
