/*
 * Opens one SDL window with an OpenGL ES 2 context and shows frames in it. The hints have to be
 * set before SDL starts, and the context attributes before the window is made; the icon and the
 * swap interval come last, as they need the window. The last frame and view shown are kept, so
 * that an unchanged picture costs neither drawing nor a swap. Whatever a failed start leaves
 * behind is released by the destructor.
 */
#include "host/desktop/Window.h"

#include "engine/platform/Files.h"
#include "engine/render/Renderer.h"
#include "host/common/Device.h"
#include "host/common/LocalActivity.h"

#include <SDL.h>

#include <dlfcn.h>
#include <link.h>

namespace doraven {
namespace {

constexpr const char* kTitle = "Doraven";

/// With no display, SDL falls back on a driver whose windows nobody can see.
bool hasDisplay()
{
    // SDL names no driver before its video part has started, so this may run only after SDL_Init
    // has succeeded. A driver that was asked for by hint or environment is accepted even if it
    // shows nothing.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return SDL_GetHint(SDL_HINT_VIDEODRIVER) || (driver != "offscreen" && driver != "dummy");
}

void setHints()
{
    // The click that brings the window to the front may be the shot.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // Otherwise SDL would make up mouse events for a touch, which would then arrive in both forms.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_APP_NAME, kTitle);
}

/// Mesa's drivers keep a few tables for good, which a leak checker takes for lost once the driver is unloaded.
void keepDriverLoaded()
{
    std::vector<std::string> libraries;
    const auto note = [](dl_phdr_info* library, size_t, void* names) {
        static_cast<std::vector<std::string>*>(names)->emplace_back(library->dlpi_name);
        return 0;
    };
    dl_iterate_phdr(note, &libraries);
    for (const std::string& library : libraries) {
        // RTLD_NOLOAD loads nothing new and only finds a library that is in use; RTLD_NODELETE
        // then keeps it until the process ends.
        if (library.ends_with("_dri.so"))
            dlopen(library.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
    }
}

Size measure(SDL_Window* window, void (*query)(SDL_Window*, int*, int*))
{
    int width = 0;
    int height = 0;
    query(window, &width, &height);
    return {static_cast<float>(width), static_cast<float>(height)};
}

} // namespace

Window::~Window()
{
    // The shown frame goes first, while the context that it was drawn with still exists.
    invalidate();
    if (m_context)
        SDL_GL_DeleteContext(m_context);
    if (m_window)
        SDL_DestroyWindow(m_window);
    SDL_Quit();
}

std::optional<std::string> Window::open(Size size, const std::string& iconPath)
{
    setHints();
    if (SDL_Init(SDL_INIT_VIDEO) != 0 || !hasDisplay())
        return "there is no display to open a window on";

    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    m_window = SDL_CreateWindow(kTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, static_cast<int>(size.width),
                                static_cast<int>(size.height),
                                SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    m_context = m_window ? SDL_GL_CreateContext(m_window) : nullptr;
    if (!m_context)
        return std::string("cannot open a window with OpenGL ES 2: ") + SDL_GetError();

    keepDriverLoaded();
    SDL_SetWindowMinimumSize(m_window, Device::kSmallestSide, Device::kSmallestSide);
    // An input method would take the keys for its own.
    SDL_StopTextInput();
    setIcon(iconPath);
    synchroniseWithMonitor();
    return std::nullopt;
}

Size Window::size() const
{
    return measure(m_window, SDL_GetWindowSize);
}

Size Window::sizeInPixels() const
{
    return measure(m_window, SDL_GL_GetDrawableSize);
}

void Window::present(const DrawList& frame, const View& view)
{
    // A skipped frame does not wait for the monitor, so the caller cannot take its pace from this
    // method.
    if (view == m_shownView && frame == m_shownFrame)
        return;
    Renderer::sharedRenderer().render(frame, view);
    SDL_GL_SwapWindow(m_window);
    m_shownFrame = frame;
    m_shownView = view;
}

void Window::invalidate()
{
    m_shownFrame.clear();
    // A missing view equals none, so even an empty frame, which equals the cleared one, is drawn
    // next.
    m_shownView.reset();
}

void Window::setIcon(const std::string& path)
{
    std::optional<Image> icon = decodeImage(files::read(path).value_or(""));
    if (!icon)
        return;
    // The surface borrows the pixels, so `icon` has to outlive it; SDL makes its own copy for the
    // window.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(icon->pixels.data(), icon->width, icon->height, Image::kBytesPerPixel * 8,
                                           icon->width * Image::kBytesPerPixel, SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(m_window, surface);
    SDL_FreeSurface(surface);
}

/// Waiting for the monitor prevents tearing, but one that is slower than the game would slow it down.
void Window::synchroniseWithMonitor()
{
    SDL_DisplayMode mode{};
    SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(m_window), &mode);
    // A monitor of 59.94 Hz may be reported as 59, hence the allowance of one. A failed query
    // leaves the rate at 0, and swaps then do not wait.
    SDL_GL_SetSwapInterval(mode.refresh_rate >= LocalActivity::kFramesPerSecond - 1 ? 1 : 0);
}

} // namespace doraven
