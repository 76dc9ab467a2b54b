#pragma once

#include <algorithm>
#include <chrono>

namespace doraven {

/// Tells when each frame is due, whatever the monitor's own rate. Frames that come on time are exactly one period
/// apart, so that the sleep's jitter never reaches the game; after a late one the rhythm starts anew, with no rush to
/// catch up.
class FramePacer {
public:
    using Clock = std::chrono::steady_clock;

    struct Frame {
        Clock::time_point due;
        /// Since the frame before it.
        float seconds;
    };

    FramePacer(int framesPerSecond, Clock::time_point start)
        : m_period(Clock::duration(std::chrono::seconds(1)) / framesPerSecond), m_due(start)
    {
    }

    /// `now` is when the last frame's work ended.
    Frame next(Clock::time_point now)
    {
        const Clock::time_point last = m_due;
        m_due = std::max(last + m_period, now);
        return {m_due, std::chrono::duration<float>(m_due - last).count()};
    }

private:
    Clock::duration m_period;
    Clock::time_point m_due;
};

} // namespace doraven
