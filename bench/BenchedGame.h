#pragma once

#include "host/headless/HeadlessActivity.h"

#include <memory>

namespace doraven {
class OffscreenContext;
}

namespace doraven::bench {

inline constexpr Size kScreen{1024, 600};

/// With this argument the program only draws the game's first frame, so that the time to it can be measured.
inline constexpr const char* kFirstFrameArgument = "--first-frame";

/// Ends the program: figures of a game that does not work would mislead.
[[noreturn]] void giveUp(const std::string& reason);

std::unique_ptr<OffscreenContext> openContext();

/// The real game on the headless activity, with a fixed seed, and a home folder and a graphics context of its own.
class BenchedGame {
public:
    /// Past the splash screen all of the game's data is loaded.
    enum Start { onSplash, pastSplash };

    explicit BenchedGame(Start start = pastSplash);
    ~BenchedGame();

    HeadlessActivity& activity() { return *m_activity; }

    /// Runs one frame without drawing it.
    void step() { m_activity->runFrames(1); }
    /// Returns when the frame's pixels are finished.
    static void draw();

    /// A five-over innings, whose scene enters with the next frame.
    static void startSlog();
    /// Runs one frame of a match as a player would, who closes every overlay at once and times his strokes in every
    /// way. Answers false once the match has been left.
    bool playFrame();

private:
    void batIfDue();

    HeadlessOptions m_options;
    std::unique_ptr<OffscreenContext> m_context;
    std::unique_ptr<HeadlessActivity> m_activity;
};

} // namespace doraven::bench
