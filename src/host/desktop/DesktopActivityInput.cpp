/*
 * Translates SDL events into the touches, keys and background changes that the game understands.
 * Real fingers and the mouse meet in `handleFinger`, which serves both the game and an open dialog
 * box, while the arrow keys are turned into taps on the match controller's hit areas. All
 * positions become layout points before they are passed on.
 */
#include "host/desktop/DesktopActivity.h"

#include "core/GameState.h"
#include "core/NativeCallbacks.h"
#include "engine/scene/Director.h"
#include "host/common/Look.h"
#include "host/desktop/Window.h"
#include "layout/Resolution.h"

#include <SDL.h>

#include <utility>

namespace doraven {
namespace {

/// A touch screen numbers its fingers from 0.
constexpr int kMouseFinger = -1;
// Differs from the mouse's number, so a shot from the keyboard does not end a touch that the mouse
// is holding.
constexpr int kKeyboardFinger = -2;

TouchPhase phaseOf(const SDL_TouchFingerEvent& event)
{
    if (event.type == SDL_FINGERMOTION)
        return TouchPhase::moved;
    return event.type == SDL_FINGERDOWN ? TouchPhase::began : TouchPhase::ended;
}

/// At any other time a touch in a lower corner could press a button.
bool isBallBeingBowled()
{
    // Outside a match `look::match` is empty, which counts as no ball.
    const std::optional<MatchView> match = look::match();
    return match && match->ballInPlay && !GameState::sharedGameState().isPaused;
}

} // namespace

void DesktopActivity::handleEvents()
{
    for (SDL_Event event; SDL_PollEvent(&event);)
        handleEvent(event);
}

void DesktopActivity::handleEvent(const SDL_Event& event)
{
    switch (event.type) {
    case SDL_QUIT:
        // Only sets a flag: the current frame is completed, and the loop in `run` ends before the
        // next one.
        m_closed = true;
        break;
    case SDL_WINDOWEVENT:
        handleWindowEvent(event.window);
        break;
    case SDL_KEYDOWN:
        // A held key repeats its event; without this test a held arrow would go on playing shots.
        if (!event.key.repeat)
            handleKey(event.key);
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT)
            handleMouse(event.button.state ? TouchPhase::began : TouchPhase::ended, event.button.x, event.button.y);
        break;
    // While a later motion waits in the queue this one is skipped, so only the newest position is
    // used.
    case SDL_MOUSEMOTION:
        // A mouse reports many times a frame.
        if ((event.motion.state & SDL_BUTTON_LMASK) && !SDL_HasEvent(SDL_MOUSEMOTION))
            handleMouse(TouchPhase::moved, event.motion.x, event.motion.y);
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
        handleFinger(phaseOf(event.tfinger), static_cast<int>(event.tfinger.fingerId),
                     toPoints({event.tfinger.x, event.tfinger.y}));
        break;
    default:
        break;
    }
}

void DesktopActivity::handleWindowEvent(const SDL_WindowEvent& event)
{
    switch (event.event) {
    case SDL_WINDOWEVENT_EXPOSED:
        m_window.invalidate();
        break;
    case SDL_WINDOWEVENT_MINIMIZED:
        setInBackground(true);
        break;
    // Coming back can bring several of these in a row, so `setInBackground(false)` may be called
    // repeatedly.
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        setInBackground(false);
        break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
        // Two players at one machine pass the focus between their windows with every ball.
        if (!m_link.isConnected())
            nativePauseGame();
        break;
    default:
        break;
    }
}

void DesktopActivity::handleKey(const SDL_KeyboardEvent& event)
{
    const SDL_Keycode key = event.keysym.sym;
    // An open dialog takes every key: Escape cancels it instead of going back in the game, and
    // keys without a meaning for it are dropped.
    if (dialog()) {
        if (key == SDLK_RETURN || key == SDLK_KP_ENTER || key == SDLK_ESCAPE)
            closeDialog(key == SDLK_ESCAPE ? Answer::cancel : Answer::ok);
    } else if (key == SDLK_ESCAPE) {
        pressKey(Key::back);
    } else if (key == SDLK_m) {
        pressKey(Key::menu);
    } else if (key == SDLK_LEFT) {
        playShot(resolution().MATCH_CONTROLLER_HIT_LEFT_RECT);
    } else if (key == SDLK_RIGHT) {
        playShot(resolution().MATCH_CONTROLLER_HIT_RIGHT_RECT);
    }
}

void DesktopActivity::playShot(const Rect& hitArea) const
{
    if (!isBallBeingBowled())
        return;
    // The tap begins and ends within one call, at the middle of the area. It goes straight to
    // `touch`, which is enough because `handleKey` gets here only when no dialog is open.
    for (const TouchPhase phase : {TouchPhase::began, TouchPhase::ended})
        touch(phase, {kKeyboardFinger, hitArea.centre()});
}

void DesktopActivity::handleMouse(TouchPhase phase, int x, int y)
{
    // Mouse positions come in window units, which can differ from pixels, so they are first made
    // fractions: x = 400 in a window 800 wide is 0.5, which is pixel 800 of a frame 1600 wide.
    const Size size = m_window.size();
    const Point point = toPoints({static_cast<float>(x) / size.width, static_cast<float>(y) / size.height});
    if (phase == TouchPhase::began)
        m_mouseDrag.emplace(point);
    // Drops moves and releases without a press before them, and the moves that `MouseDrag` holds
    // back to keep the number of reports small.
    if (!m_mouseDrag || (phase == TouchPhase::moved && !m_mouseDrag->moveTo(point)))
        return;
    // `std::exchange` runs only on release, where it ends the drag. If the reports lag behind the
    // release point, one last move brings the touch there before it ends.
    if (phase == TouchPhase::ended && std::exchange(m_mouseDrag, std::nullopt)->isBehind(point))
        handleFinger(TouchPhase::moved, kMouseFinger, point);
    handleFinger(phase, kMouseFinger, point);
}

Point DesktopActivity::toPoints(Point fractions)
{
    const View& view = Director::sharedDirector().view();
    return view.toPoints(view.frameSize().at(fractions.x, fractions.y));
}

void DesktopActivity::handleFinger(TouchPhase phase, int id, Point point)
{
    touch(phase, {id, point});
    // The box exists only once a frame has shown it. The answer is a copy, so it outlives the box
    // that `closeDialog` destroys.
    if (const std::optional<Answer> given = m_dialogBox ? m_dialogBox->touch(phase, point) : std::nullopt)
        closeDialog(*given);
}

} // namespace doraven
