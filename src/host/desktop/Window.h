#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/View.h"

#include <optional>
#include <string>

struct SDL_Window;

namespace doraven {

/// The game's window, with an OpenGL ES 2 context that is current for as long as it is open.
class Window {
public:
    Window() = default;
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// Answers what went wrong, if anything.
    std::optional<std::string> open(Size size, const std::string& iconPath);

    /// The two differ on a dense screen. The pointer's place is reported in the first.
    Size size() const;
    Size sizeInPixels() const;

    /// Shows the frame, unless it is on show already.
    void present(const DrawList& frame, const View& view);
    /// Lets go of the frame on show, so that the next is drawn whatever it holds.
    void invalidate();

private:
    void setIcon(const std::string& path);
    void synchroniseWithMonitor();

    SDL_Window* m_window = nullptr;
    void* m_context = nullptr;
    DrawList m_shownFrame;
    std::optional<View> m_shownView;
};

} // namespace doraven
