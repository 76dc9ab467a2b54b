/*
 * Turns the command line into a plan, lets a `Monkey` play the game headlessly for the planned
 * minutes and prints what it came across. The option callbacks write straight into the `Plan` that
 * `run` holds, so the plan is complete only once parsing has ended without a status. A screenshot
 * that cannot be written, or a fault that was found, makes the program end through
 * `CommandLine::fail`.
 */
#include "engine/base/Parsing.h"
#include "host/common/CommandLine.h"
#include "monkey/Monkey.h"
#include "support/StartingOptions.h"

#include <cstdio>
#include <limits>

namespace doraven::test {
namespace {

constexpr const char* kSummary = R"(Plays the game at random, without a window and as fast as it can, until it finds
a fault: a warning, a broken invariant, progress that is lost, or a screen with no
way out. The same seed and size give the same run, step for step.)";

constexpr double kMostMinutes = 1e6;

struct Plan {
    HeadlessOptions device;
    double minutes = 60;
    bool trace = false;
    std::string shot;
};

// The callbacks here answer whether they accept their value. They hold references to `plan`, which
// must outlive the parsing.
void addOptions(CommandLine& commandLine, Plan& plan)
{
    commandLine.add({"--seed", "N", "the whole number from which the run follows (1)", [&](std::string_view text) {
                         plan.device.seed = parseNumber<uint32_t>(text, 0, std::numeric_limits<uint32_t>::max());
                         return plan.device.seed.has_value();
                     }});
    commandLine.addSizeOption(plan.device);
    commandLine.add({"--minutes", "M", "the game time to play for (60)", [&](std::string_view text) {
                         // Text that is no number or out of range becomes 0, which the next line
                         // refuses along with a given 0.
                         plan.minutes = parseNumber(text, 0.0, kMostMinutes).value_or(0);
                         return plan.minutes > 0;
                     }});
    commandLine.add({"--home", "DIR", "a folder to play in, which the run then also depends on (an empty one)",
                     [&](std::string_view folder) {
                         plan.device.home = folder;
                         return !prepareFolders(plan.device);
                     }});
    commandLine.add(
        {"--trace", "", "name each step before it is taken", [&](std::string_view) { return plan.trace = true; }});
    commandLine.add({"--shot", "FILE", "write the last frame as a PNG", [&](std::string_view path) {
                         plan.shot = path;
                         return !path.empty();
                     }});
}

void printLine(const std::string& line)
{
    std::puts(line.c_str());
    // Output to a pipe or file is buffered in blocks, so without the flush a crash would swallow
    // the last steps traced.
    std::fflush(stdout);
}

void printList(std::string heading, const std::set<std::string>& names)
{
    for (const std::string& name : names)
        heading += (name == *names.begin() ? " " : "; ") + name;
    printLine(heading);
}

void printReport(const Report& report)
{
    // Whole minutes: the division drops a started one, so 90 seconds of frames count as 1.
    std::printf("played %ld minutes: %ld steps, %d starts, %d balls\n", report.frames / HeadlessActivity::framesIn(60),
                report.steps, report.starts, report.balls);
    std::string ids = "screen ids:";
    for (const MenuScreenId id : report.screens)
        ids += ' ' + std::to_string(id);
    printLine(ids);
    printList("screens and overlays shown:", report.layers);
    printList("screens not reached:", report.screensNotReached());
    printList("events:", report.events);
}

int run(std::span<char* const> arguments)
{
    // Declared first so that it goes last, after the monkey whose game may play in it.
    const TemporaryFolder home;
    Plan plan;
    plan.device = startingOptions(home.path());
    CommandLine commandLine("doraven-monkey", kSummary);
    addOptions(commandLine, plan);
    if (const std::optional<int> status = commandLine.parse(arguments))
        return *status;

    Monkey monkey(plan.device, plan.trace ? printLine : Monkey::Trace());
    const Report& report = monkey.play(plan.minutes);
    printReport(report);
    // Comes before the verdict, so that a run that ends in a fault still leaves its picture.
    if (const auto failure = plan.shot.empty() ? std::nullopt : monkey.activity().saveScreenshot(plan.shot))
        return commandLine.fail(*failure);
    if (report.fault)
        return commandLine.fail("seed " + std::to_string(*plan.device.seed) + ", " + *report.fault);
    return EXIT_SUCCESS;
}

} // namespace
} // namespace doraven::test

int main(int argc, char** argv)
{
    return doraven::test::run({argv, static_cast<size_t>(argc)});
}
