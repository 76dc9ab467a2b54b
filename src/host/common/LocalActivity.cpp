#include "host/common/LocalActivity.h"

#include "core/ActivityMethods.h"
#include "core/NativeCallbacks.h"
#include "core/WebAddresses.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Director.h"

#include <malloc.h>

namespace doraven {
namespace {

/// Nothing identifies the machine.
constexpr std::string_view kDeviceId = "desktop";

/// The pixels of a picture are let go of once they are in a texture. Left to itself, the C library soon takes blocks
/// of that size from its heap, where the gaps that they leave keep the process large; from mappings of their own they
/// go back to the system at once.
constexpr int kLeastMappedBytes = 1024 * 1024;

/// Where an offline device's downloads go: a port of this machine that takes no connection, so that they fail at once,
/// as they would with no network, and reach no server.
constexpr char kNoServer[] = "http://127.0.0.1:0";

void reportQuitAnswer(Answer answer)
{
    nativeQuitBox(answer == Answer::ok ? 1 : 0);
}

void reportResetAnswer(Answer answer)
{
    if (answer == Answer::ok)
        nativeMessageBoxOK();
    else
        nativeMessageBoxCancel();
}

} // namespace

LocalActivity::LocalActivity(Device device) : m_device(std::move(device))
{
    mallopt(M_MMAP_THRESHOLD, kLeastMappedBytes);
    setActivity(this);
    FileUtils::sharedFileUtils().setResourceFolder(m_device.resources);
    FileUtils::sharedFileUtils().setWritableFolder(m_device.home);
    WebAddresses::sharedAddresses().contentServer = m_device.contentUrl.empty() ? kNoServer : m_device.contentUrl;
    nativeGetDeviceID(kDeviceId);
    nativeSetAppStoreInfo(m_device.store);
    nativefileSavingPath(m_device.home);
}

LocalActivity::~LocalActivity()
{
    setActivity(nullptr);
}

void LocalActivity::launch() const
{
    nativeInit(static_cast<int>(m_device.screen.width), static_cast<int>(m_device.screen.height));
}

std::optional<bool> LocalActivity::call(const ActivityMethod& method, std::span<const std::string> arguments)
{
    const std::string_view name = method.name;
    if (name == method::kIsInternetConnected.name)
        return !m_device.contentUrl.empty();

    if (name == kShowMessageBox.name)
        m_dialogs.push_back({.title = arguments[0], .text = arguments[1]});
    else if (name == method::kQuitAlertDialog.name)
        ask(arguments, reportQuitAnswer);
    else if (name == method::kResetStatsDialog.name)
        ask(arguments, reportResetAnswer);
    else if (name == method::kGetFileSavingPath.name)
        nativefileSavingPath(m_device.home);
    else if (name == method::kPlayVideo.name)
        videoHasStoppedPlaying();
    else if (name == method::kForceQuitGame.name)
        m_quit = true;
    else
        return std::nullopt;
    return false;
}

void LocalActivity::ask(std::span<const std::string> texts, std::function<void(Answer)> onAnswer)
{
    m_dialogs.push_back({texts[0], texts[1], texts[2], texts[3], std::move(onAnswer)});
}

void LocalActivity::touch(TouchPhase phase, const Touch& touch) const
{
    Director::sharedDirector().handleTouch(dialog() ? TouchPhase::cancelled : phase, touch);
}

void LocalActivity::pressKey(Key key)
{
    if (!dialog())
        Director::sharedDirector().handleKey(key);
    else if (key == Key::back)
        answer(Answer::cancel);
}

bool LocalActivity::answer(Answer answer)
{
    if (m_dialogs.empty())
        return false;
    const Dialog answered = std::move(m_dialogs.front());
    m_dialogs.pop_front();
    if (answered.onAnswer)
        answered.onAnswer(answer);
    return true;
}

void LocalActivity::setInBackground(bool inBackground)
{
    if (m_inBackground == inBackground)
        return;
    m_inBackground = inBackground;
    if (inBackground)
        nativeOnPause();
    else
        nativeOnResume();
}

} // namespace doraven
