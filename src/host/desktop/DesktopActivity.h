#pragma once

#include "engine/render/DrawList.h"
#include "host/common/LocalActivity.h"
#include "host/desktop/DialogBox.h"
#include "host/desktop/Mixer.h"
#include "host/desktop/MouseDrag.h"
#include "host/desktop/TcpLink.h"

union SDL_Event;
struct SDL_KeyboardEvent;
struct SDL_WindowEvent;

namespace doraven {

class Window;

/// The activity that people play on: the window's input and pictures, sound, web links and the link to a second player.
class DesktopActivity final : public LocalActivity {
public:
    /// The window is open, and outlives the activity.
    DesktopActivity(Device device, LinkRoute route, Window& window);
    ~DesktopActivity() override;

    /// Launches the game and runs it until it quits or its window is closed; either saves the progress.
    void run();
    /// Delivers the input that has arrived, advances the game by that much time and shows it.
    void runFrame(float seconds);

    std::optional<bool> call(const ActivityMethod& method, std::span<const std::string> arguments) override;
    AudioDevice& audioDevice() override { return m_mixer; }

private:
    void logScene();
    void present(float seconds);

    void handleEvents();
    void handleEvent(const SDL_Event& event);
    void handleWindowEvent(const SDL_WindowEvent& event);
    void handleKey(const SDL_KeyboardEvent& event);
    /// From fractions of the window, from its top left, to layout points.
    static Point toPoints(Point fractions);
    void handleFinger(TouchPhase phase, int id, Point point);
    void handleMouse(TouchPhase phase, int x, int y);
    void playShot(const Rect& hitArea) const;
    void closeDialog(Answer given);

    Window& m_window;
    Mixer m_mixer;
    TcpLink m_link;
    std::optional<DialogBox> m_dialogBox;
    /// While the left button is held.
    std::optional<MouseDrag> m_mouseDrag;
    DrawList m_frame;
    /// Whether a scene was changing before the last update, so that each scene that comes on stage is logged once.
    bool m_changingScene = false;
    bool m_closed = false;
};

} // namespace doraven
