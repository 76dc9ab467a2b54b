/*
 * Drives the game on the desktop, one paced frame after another. A frame takes in window events
 * and messages from the peer, then updates the director, then draws the scene with any dialog on
 * top. Requests from the game come in the other direction, through `call`, which serves the
 * browser, the peer link and the analytics log here and leaves the rest to the base class.
 */
#include "host/desktop/DesktopActivity.h"

#include "core/ActivityMethods.h"
#include "core/WebAddresses.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "frontend/HostCallbacks.h"
#include "host/common/Look.h"
#include "host/desktop/FramePacer.h"
#include "host/desktop/Window.h"

#include <SDL.h>

#include <thread>
#include <utility>

namespace doraven {
namespace {

void reportConnection(const std::string& peer, TcpLink::Role role)
{
    nativeConnectedToPeer(peer, role == TcpLink::Role::server ? "server" : "client");
}

/// Links come from downloaded files too, so nothing but a web page is ever handed to the system.
void openInBrowser(const std::string& link)
{
    if (!link.starts_with("http://") && !link.starts_with("https://"))
        logInfo("Not a web link, so left unopened: %s", link.c_str());
    else if (SDL_OpenURL(link.c_str()) != 0)
        logWarning("cannot open %s: %s", link.c_str(), SDL_GetError());
}

void logAnalytics(std::span<const std::string> arguments)
{
    std::string line = arguments[0];
    // The event's name comes first, then keys and values in turn: "Won", "runs", "12" is logged as
    // "Won, runs = 12". A last key without a value is dropped.
    for (size_t key = 1; key + 1 < arguments.size(); key += 2)
        line += ", " + arguments[key] + " = " + arguments[key + 1];
    logInfo("Analytics: %s", line.c_str());
}

} // namespace

DesktopActivity::DesktopActivity(Device device, LinkRoute route, Window& window)
    : LocalActivity(std::move(device)), m_window(window),
      m_link(std::move(route), {reportConnection, nativeDidReceiveMessage, nativePeerDisconnected})
{
}

DesktopActivity::~DesktopActivity()
{
    // Members are destroyed only after this body, which would be after the engine has shut down.
    // The dialog's nodes and both frames are therefore let go by hand first.
    m_dialogBox.reset();
    m_frame.clear();
    m_window.invalidate();
    shutDownEngine();
}

void DesktopActivity::run()
{
    launch();
    // The clock starts after the launch, so the time spent loading is not counted into the first
    // frame.
    FramePacer pacer(kFramesPerSecond, FramePacer::Clock::now());
    while (!m_closed && !hasQuit()) {
        const FramePacer::Frame frame = pacer.next(FramePacer::Clock::now());
        std::this_thread::sleep_until(frame.due);
        runFrame(frame.seconds);
    }
    // Both ways out of the loop, quitting and closing the window, pass through here.
    setInBackground(true);
}

void DesktopActivity::runFrame(float seconds)
{
    Director& director = Director::sharedDirector();
    // Comes before the events, because `toPoints` converts touches with this frame size.
    director.view().setFrameSize(m_window.sizeInPixels());
    handleEvents();
    m_link.poll();
    // The frame on show must not keep the old scene's pictures in memory.
    if (director.isChangingScene())
        m_window.invalidate();
    logScene();
    director.update(seconds);
    if (!isInBackground())
        present(seconds);
}

void DesktopActivity::logScene()
{
    // Stores the new value and yields the old one. The line is logged on the step from true to
    // false, so false, true, true, false logs once, at the last.
    const bool wasChanging = std::exchange(m_changingScene, Director::sharedDirector().isChangingScene());
    if (wasChanging && !m_changingScene)
        logInfo("On stage: %s", look::scene().c_str());
}

void DesktopActivity::present(float seconds)
{
    Director& director = Director::sharedDirector();
    director.compose(m_frame);
    // A box is made only when there is none, so its entrance runs on from frame to frame instead
    // of starting over.
    if (dialog() && !m_dialogBox)
        m_dialogBox.emplace(*dialog());
    if (m_dialogBox) {
        m_dialogBox->update(seconds);
        m_dialogBox->compose(m_frame);
    }
    m_window.present(m_frame, director.view());
    // The list is a member that is filled anew for each frame, so it is emptied as soon as the
    // window has shown it.
    m_frame.clear();
}

void DesktopActivity::closeDialog(Answer given)
{
    // The box goes before the answer is given, so if the answer raises another dialog, the next
    // `present` builds a new box for it.
    m_dialogBox.reset();
    answer(given);
}

std::optional<bool> DesktopActivity::call(const ActivityMethod& method, std::span<const std::string> arguments)
{
    const std::string_view name = method.name;
    if (name == method::kLogFlurryEvent.name || name == method::kLogFlurryEventWithParameter.name)
        logAnalytics(arguments);
    else if (name == method::kOpenWebURL.name || name == method::kPlayYouTubeVideo.name)
        openInBrowser(arguments[0]);
    else if (name == method::kOpenFacebookURL.name)
        openInBrowser(WebAddresses::sharedAddresses().facebookPage);
    else if (name == method::kOpenTwitterURL.name)
        openInBrowser(WebAddresses::sharedAddresses().twitterPage);
    else if (name == method::kConnectDevice.name)
        m_link.open();
    else if (name == method::kSendMessage.name)
        m_link.send(arguments[0]);
    else if (name == method::kDisconnectBT.name)
        m_link.close();
    else if (name != method::kCanOpenUrl.name && name != method::kNativeCrashed.name)
        return LocalActivity::call(method, arguments);
    // Methods handled here answer false, and so do the two named in the last condition, for which
    // nothing is done.
    return false;
}

} // namespace doraven
