#pragma once

#include "engine/input/Touch.h"
#include "engine/platform/Activity.h"
#include "host/common/Device.h"
#include "host/common/Dialog.h"

#include <deque>

namespace doraven {

/// What the desktop and the headless activity have in common: they stand in for a phone, run the game in their own
/// process, and keep its dialogs. One exists at a time, and it is the game's activity for as long as it does.
class LocalActivity : public Activity {
public:
    static constexpr int kFramesPerSecond = 60;
    static constexpr float kFrameSeconds = 1.0f / kFramesPerSecond;

    /// Reports the device to the game, which does not start yet.
    explicit LocalActivity(Device device);
    ~LocalActivity() override;
    LocalActivity(const LocalActivity&) = delete;
    LocalActivity& operator=(const LocalActivity&) = delete;

    const Device& device() const { return m_device; }

    /// Starts the game on its splash screen.
    void launch() const;

    /// Serves the dialogs, the connectivity test, the saving folder, the intro video and quitting.
    std::optional<bool> call(const ActivityMethod& method, std::span<const std::string> arguments) override;

    /// An open dialog takes the input: fingers do not reach the game, and the back key cancels it.
    void touch(TouchPhase phase, const Touch& touch) const;
    void pressKey(Key key);

    /// The oldest dialog that has not been answered; null when there is none.
    const Dialog* dialog() const { return m_dialogs.empty() ? nullptr : &m_dialogs.front(); }
    /// False when no dialog is open.
    bool answer(Answer answer);

    /// Reports to the game only a real change.
    void setInBackground(bool inBackground);
    bool isInBackground() const { return m_inBackground; }

    /// The game has asked to be closed.
    bool hasQuit() const { return m_quit; }

private:
    void ask(std::span<const std::string> texts, std::function<void(Answer)> onAnswer);

    Device m_device;
    std::deque<Dialog> m_dialogs;
    bool m_inBackground = false;
    bool m_quit = false;
};

} // namespace doraven
