#pragma once

#include <memory>

namespace doraven {
class OffscreenContext;
}

namespace doraven::bench {

/// The least that a frame like a match's can cost on this machine, drawn with no engine at all: one full-screen
/// opaque quad, one blended quad of 600x300 and 120 blended sprites of 48x64.
class BareLoop {
public:
    /// Opens a context of its own, with which all that it has made goes.
    BareLoop();
    ~BareLoop();

    /// Returns when the frame's pixels are finished.
    void draw() const;

private:
    std::unique_ptr<OffscreenContext> m_context;
    unsigned m_ground;
    unsigned m_pitch;
    unsigned m_sprite;
};

} // namespace doraven::bench
