#pragma once

#include "engine/render/Image.h"
#include "host/common/LocalActivity.h"

#include <atomic>
#include <cstdint>
#include <ctime>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

namespace doraven {

class OffscreenContext;

/// A method's name, followed by its arguments.
using Call = std::vector<std::string>;

/// What the game has done that cannot be seen on its screen.
struct Record {
    std::vector<Call> calls;
    /// The effects and the music that were started, by their resource names.
    std::vector<std::string> sounds;
    /// The same, with each volume given to the effects between them, as "effects at 0.50", in order.
    std::vector<std::string> audio;
    /// The warnings that were logged.
    std::vector<std::string> problems;
    /// The other lines of the log.
    std::vector<std::string> log;
};

struct HeadlessOptions : Device {
    /// With none, no two runs are alike.
    std::optional<uint32_t> seed;
    /// What the wall clock shows at first; it then advances with the frames.
    std::time_t startTime = std::time(nullptr);
};

/// The activity of tests and scripts: time passes only when it is told to, and calls, sounds and warnings are noted
/// down. Destroying it ends the game as a kill does, with nothing saved; another may then start it afresh.
class HeadlessActivity final : public LocalActivity, private AudioDevice {
public:
    explicit HeadlessActivity(const HeadlessOptions& options);
    ~HeadlessActivity() override;

    /// The whole frames nearest to that time, and at least one.
    static int64_t framesIn(double seconds);

    /// Draws nothing.
    void runFrames(int64_t count);
    /// The finger goes down, and comes up one frame later.
    void tap(Point point);

    /// Draws the frame; empty when the machine has no graphics context to give.
    std::optional<Image> screenshot();
    /// Writes the frame as a PNG file. Answers what went wrong, if anything.
    std::optional<std::string> saveScreenshot(const std::string& path);

    /// All that happened since the last time it was taken.
    Record takeRecord();

    /// From now on the method does nothing but give this result; with none, it counts as missing.
    void setResult(const std::string& method, std::optional<bool> result) { m_results[method] = result; }

    std::optional<bool> call(const ActivityMethod& method, std::span<const std::string> arguments) override;
    AudioDevice& audioDevice() override { return *this; }

private:
    // There is no sound: what is started is noted down, and the rest has nothing to act on.
    void preloadEffect(const std::string& /*path*/) override {}
    void playEffect(const std::string& path) override { noteSound(path); }
    void stopEffect(const std::string& /*path*/) override {}
    void setEffectsVolume(float volume) override;
    void preloadMusic(const std::string& /*path*/) override {}
    void playMusic(const std::string& path, bool /*loop*/) override { noteSound(path); }
    void stopMusic() override {}
    void setMusicPaused(bool /*paused*/) override {}
    void setMusicVolume(float /*volume*/) override {}

    void noteSound(std::string_view path);

    /// Other threads log their warnings into the record, and read the clock.
    std::mutex m_recordMutex;
    std::atomic<int64_t> m_frames = 0;

    Record m_record;
    std::map<std::string, std::optional<bool>, std::less<>> m_results;
    std::unique_ptr<OffscreenContext> m_context;
};

} // namespace doraven
