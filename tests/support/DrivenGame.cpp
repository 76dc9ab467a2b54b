/*
 * Starts `doraven-drive` as a child process and talks to it in lines: each command written is
 * followed by one line of JSON read back. `tell` and `tap` go through `ask`, so commands and
 * answers stay in step.
 */
#include "support/DrivenGame.h"

#include "engine/data/Json.h"
#include "support/Folders.h"

#include <gtest/gtest.h>

namespace doraven::test {
namespace {

std::vector<std::string> driveCommand(std::vector<std::string> options)
{
    options.insert(options.begin(), binaryFolder() + "/doraven-drive");
    return options;
}

} // namespace

DrivenGame::DrivenGame(std::vector<std::string> options) : m_process(driveCommand(std::move(options))) {}

DrivenGame::~DrivenGame()
{
    m_process.finish();
}

Value DrivenGame::ask(const std::string& command)
{
    m_process.writeLine(command);
    // The end of the output counts as an empty line, which is no dictionary and so fails the check
    // below.
    const std::string line = m_process.readLine().value_or("");
    Value answer = parseJson(line).root;
    EXPECT_TRUE(answer.isDictionary()) << command << " was answered with: " << line;
    return answer;
}

void DrivenGame::tell(const std::string& command)
{
    const Value answer = ask(command);
    EXPECT_TRUE(answer["ok"].toBool()) << command << ": " << answer["error"].text();
}

void DrivenGame::tap(Point point)
{
    tell("tap " + std::to_string(point.x) + ' ' + std::to_string(point.y));
}

} // namespace doraven::test
