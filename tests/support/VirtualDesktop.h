#pragma once

#include "engine/base/Geometry.h"
#include "support/Folders.h"
#include "support/HeadlessTest.h"
#include "support/Process.h"

#include <cstdint>

namespace doraven::test {

/// The desktop game in a real window, which fills a virtual display of its own and gets real mouse and key events.
/// It runs in real time, in the smallest profile, since every pixel is drawn in software.
class VirtualDesktop {
public:
    static constexpr Size kScreen{480, 320};

    explicit VirtualDesktop(const std::vector<std::string>& options = {}, std::vector<std::string> environment = {});
    ~VirtualDesktop();

    /// Both end the test if they wait in vain.
    void waitForLog(const std::string& part, Caller caller = Caller::current());
    void waitForScene(const std::string& className, Caller caller = Caller::current());

    /// In layout points.
    void click(Point point) const;
    void drag(Point from, Point to) const;
    /// By its name in X, such as "Escape" or "Left".
    void press(const std::string& key) const;

    /// The display's pixels, in no particular order.
    std::vector<uint32_t> pixels() const;

    Process& game() { return *m_game; }

private:
    void xdotool(const std::string& commands) const;

    TemporaryFolder m_folder;
    Process m_server;
    std::string m_display;
    std::optional<Process> m_game;
};

} // namespace doraven::test
