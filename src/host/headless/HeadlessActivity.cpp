/*
 * Runs the game without a window, with time, chance and the log in the hands of whoever drives it.
 * The clock advances only as frames are run, and what the game asks of its host gathers in a
 * record that the driver takes away. Drawing is left until a screenshot is wanted. The constructor
 * gives the engine hooks that refer to this object, and the destructor takes them out again.
 */
#include "host/headless/HeadlessActivity.h"

#include "core/ActivityMethods.h"
#include "core/Text.h"
#include "engine/base/Log.h"
#include "engine/platform/Entropy.h"
#include "engine/platform/Files.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "host/headless/OffscreenContext.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <utility>

namespace doraven {

HeadlessActivity::HeadlessActivity(const HeadlessOptions& options) : LocalActivity(options)
{
    seedRandomNumbers(options.seed);
    setWallClock([this, start = options.startTime] { return start + m_frames / kFramesPerSecond; });
    setLogSink([this](LogLevel level, const std::string& line) {
        const std::scoped_lock lock(m_recordMutex);
        (level == LogLevel::warning ? m_record.problems : m_record.log).push_back(line);
    });
}

HeadlessActivity::~HeadlessActivity()
{
    // A screen may save as it leaves the stage, which a killed game has no time for.
    files::setOperationGate([](files::Operation, const std::string&) { return false; });
    // The log sink and the clock refer to this object, so they stay until the engine has stopped
    // and are taken out before the object goes.
    shutDownEngine();
    files::setOperationGate(nullptr);
    setLogSink(nullptr);
    setWallClock(nullptr);
    seedRandomNumbers(std::nullopt);
}

int64_t HeadlessActivity::framesIn(double seconds)
{
    return std::max<int64_t>(1, std::llround(seconds * kFramesPerSecond));
}

void HeadlessActivity::runFrames(int64_t count)
{
    for (int64_t frame = 0; frame < count; ++frame) {
        // Counted first, so that the clock already shows the new time during the update.
        ++m_frames;
        Director::sharedDirector().update(kFrameSeconds);
    }
}

void HeadlessActivity::tap(Point point)
{
    touch(TouchPhase::began, {.location = point});
    // The press is held for one frame. No frame follows the release, so whatever waits for an
    // update needs another `runFrames`.
    runFrames(1);
    touch(TouchPhase::ended, {.location = point});
}

std::optional<Image> HeadlessActivity::screenshot()
{
    Director& director = Director::sharedDirector();
    if (!m_context)
        m_context = OffscreenContext::open(director.view().frameSize());
    if (!m_context)
        return std::nullopt;
    director.draw();
    return Renderer::readPixels(director.view());
}

std::optional<std::string> HeadlessActivity::saveScreenshot(const std::string& path)
{
    const std::optional<Image> image = screenshot();
    if (!image)
        return "no OpenGL ES 2 context is available";
    const std::optional<std::vector<char>> png = encodePng(*image);
    // One test covers opening, writing and flushing, because a stream that has failed stays
    // failed. Without the flush a full disk could go unnoticed.
    if (!png || !std::ofstream(path, std::ios::binary).write(png->data(), std::ssize(*png)).flush())
        return "cannot write " + path;
    return std::nullopt;
}

Record HeadlessActivity::takeRecord()
{
    const std::scoped_lock lock(m_recordMutex);
    return std::exchange(m_record, {});
}

std::optional<bool> HeadlessActivity::call(const ActivityMethod& method, std::span<const std::string> arguments)
{
    const std::string_view name = method.name;
    // This one comes from a signal handler, where nothing may be allocated.
    if (name == method::kNativeCrashed.name)
        return false;

    // The name comes first and the arguments after it. The call is noted even when a result from
    // `m_results` answers it and `LocalActivity` never hears of it.
    Call& noted = m_record.calls.emplace_back(1, method.name);
    noted.insert(noted.end(), arguments.begin(), arguments.end());
    if (const auto result = m_results.find(name); result != m_results.end())
        return result->second;
    return LocalActivity::call(method, arguments).value_or(false);
}

void HeadlessActivity::noteSound(std::string_view path)
{
    // With resources in "/res", "/res/bat.ogg" is noted as "bat.ogg", while the slash in the test
    // keeps "/res2/bat.ogg" whole.
    if (path.starts_with(device().resources + '/'))
        path.remove_prefix(device().resources.size() + 1);
    m_record.sounds.emplace_back(path);
    m_record.audio.emplace_back(path);
}

void HeadlessActivity::setEffectsVolume(float volume)
{
    m_record.audio.push_back(FormattedString("effects at %.2f", volume));
}

} // namespace doraven
