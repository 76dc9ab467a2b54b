/*
 * Runs the game frame by frame at the test's command and keeps the record of what it did. The
 * waiting helpers advance the game through `activity`, and those that must succeed give up through
 * `abandonTest`. `record` moves what the activity has gathered into `m_record`, which outlives a
 * restart and is what the accessors and counts read. When the test goes, the game is ended first,
 * and the problems left in the record are then held against those the test expected.
 */
#include "support/HeadlessTest.h"

#include "host/common/Look.h"
#include "support/StartingOptions.h"

#include <algorithm>
#include <chrono>
#include <set>
#include <thread>
#include <utility>

namespace doraven::test {
namespace {

template <class Item>
void append(std::vector<Item>& items, const std::vector<Item>& more)
{
    items.insert(items.end(), more.begin(), more.end());
}

} // namespace

void abandonTest(const std::string& reason, Caller caller)
{
    const int line = caller.line;
    ADD_FAILURE_AT(caller.file, line) << reason;
    // GoogleTest takes this exception as the end of a test whose failure has been reported.
    throw testing::AssertionException(
        testing::TestPartResult(testing::TestPartResult::kFatalFailure, caller.file, line, reason.c_str()));
}

HeadlessTest::HeadlessTest() : options(startingOptions(home.path())) {}

HeadlessTest::~HeadlessTest()
{
    kill();
    judgeProblems();
}

void HeadlessTest::switchOn()
{
    kill();
    m_activity = std::make_unique<HeadlessActivity>(options);
}

void HeadlessTest::kill()
{
    // Fetches the last of the record, which would otherwise go with the activity.
    record();
    m_activity.reset();
}

void HeadlessTest::restart()
{
    kill();
    start();
}

HeadlessActivity& HeadlessTest::activity()
{
    if (!m_activity)
        abandonTest("The game has not been started.");
    return *m_activity;
}

void HeadlessTest::wait(float seconds)
{
    activity().runFrames(HeadlessActivity::framesIn(seconds));
}

bool HeadlessTest::happensWithin(float seconds, const std::function<bool()>& condition)
{
    // The condition is tested before the first frame and once more after the last: with 3 frames,
    // up to 4 times.
    for (int64_t frames = HeadlessActivity::framesIn(seconds); !condition(); --frames) {
        if (frames == 0)
            return false;
        waitFrames();
    }
    return true;
}

void HeadlessTest::waitUntil(const std::function<bool()>& condition, float seconds, Caller caller)
{
    if (!happensWithin(seconds, condition))
        abandonTest("Waited in vain, and ended on " + look::scene() + '.', caller);
}

void HeadlessTest::waitInRealTimeUntil(const std::function<bool()>& condition, float seconds, Caller caller)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<float>(seconds);
    while (!condition()) {
        // Looked at only after the condition has failed, so one that comes to hold late still
        // counts.
        if (std::chrono::steady_clock::now() > deadline)
            abandonTest("Waited in vain, and ended on " + look::scene() + '.', caller);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        waitFrames();
    }
}

void HeadlessTest::answer(Answer answer, Caller caller)
{
    if (!activity().answer(answer))
        abandonTest("No dialog is open.", caller);
}

int HeadlessTest::countCalls(const Call& beginning)
{
    // A call counts when `beginning` runs out before the two differ, so a shorter call never does
    // and an empty beginning matches every call.
    return static_cast<int>(std::ranges::count_if(
        calls(), [&](const Call& call) { return std::ranges::mismatch(beginning, call).in1 == beginning.end(); }));
}

void HeadlessTest::forgetRecord()
{
    // The problems stay, so that forgetting cannot hide a warning from `judgeProblems`.
    record().calls.clear();
    record().sounds.clear();
    record().audio.clear();
    record().log.clear();
}

std::vector<std::string> HeadlessTest::notLoggedInOrder(const std::vector<std::string>& beginnings)
{
    std::vector<std::string> missing;
    // A beginning that is missing leaves `next` where it was: with the log a, b, c and the
    // beginnings b, a, c, the answer is a. No frame may run in this loop, as new lines could
    // invalidate `next`.
    auto next = logLines().begin();
    for (const std::string& beginning : beginnings) {
        const auto found =
            std::find_if(next, logLines().end(), [&](const std::string& line) { return line.starts_with(beginning); });
        if (found == logLines().end())
            missing.push_back(beginning);
        else
            next = found + 1;
    }
    return missing;
}

std::vector<std::string> HeadlessTest::takeProblems()
{
    return std::exchange(record().problems, {});
}

Record& HeadlessTest::record()
{
    if (m_activity) {
        const Record latest = m_activity->takeRecord();
        append(m_record.calls, latest.calls);
        append(m_record.sounds, latest.sounds);
        append(m_record.audio, latest.audio);
        append(m_record.problems, latest.problems);
        append(m_record.log, latest.log);
    }
    return m_record;
}

void HeadlessTest::judgeProblems()
{
    // A set, so a warning that repeats is reported once.
    const std::set<std::string> problems(m_record.problems.begin(), m_record.problems.end());
    std::set<std::string> unexpected = problems;
    for (const std::string& part : m_expectedProblems) {
        const auto mentionsIt = [&](const std::string& problem) { return problem.find(part) != std::string::npos; };
        EXPECT_TRUE(std::ranges::any_of(problems, mentionsIt)) << "No problem mentioned \"" << part << "\".";
        // Only `unexpected` shrinks, so one problem can meet several expectations.
        std::erase_if(unexpected, mentionsIt);
    }
    for (const std::string& problem : unexpected)
        ADD_FAILURE() << "Unexpected problem: " << problem;
}

} // namespace doraven::test
