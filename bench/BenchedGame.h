#pragma once

#include "host/headless/HeadlessActivity.h"

#include <memory>
#include <string>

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
    /// The same, but each overlay stands for that many frames before the player acts on it, and he visits all of
    /// them: in each match he pauses once, and opens the bat choice and the power-over dialog from the first banner.
    bool playFrame(int framesAnOverlayStands);

    /// The class of the overlay in front of the match's field; empty while the field is in view.
    static std::string overlayOnTop();

private:
    /// Runs the frame in which the player has acted. Answers false once the match has been left, and forgets what the
    /// player saw of it.
    bool stepInMatch();
    void batIfDue();
    void actOnOverlay(const std::string& overlay);

    HeadlessOptions m_options;
    std::unique_ptr<OffscreenContext> m_context;
    std::unique_ptr<HeadlessActivity> m_activity;

    /// What the player has seen of the match so far, when he lets overlays stand.
    struct Visits {
        std::string overlay;
        int frames = 0;
        bool paused = false;
        bool choseBat = false;
        bool sawPowerOvers = false;
    };
    Visits m_visits;
};

} // namespace doraven::bench
