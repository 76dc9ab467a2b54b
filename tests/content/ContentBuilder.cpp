/*
 * Finds the content builder beside the other binaries and runs it as a process of its own, handing
 * back its exit status and output.
 */
#include "content/ContentBuilder.h"

#include "support/Process.h"

#include <filesystem>

namespace doraven::test {

std::string contentBuilder()
{
    const std::string builder = binaryFolder() + "/contentgen";
    return std::filesystem::exists(builder) ? builder : "";
}

BuilderRun runContentBuilder(const std::vector<std::string>& arguments)
{
    // Callers check contentBuilder() first, since an empty path would become the command here.
    std::vector<std::string> command = {contentBuilder()};
    command.insert(command.end(), arguments.begin(), arguments.end());
    Process run(command);
    const int status = run.finish();
    return {status, run.output()};
}

BuilderRun runContentStep(const std::string& step, const TemporaryFolder& folder)
{
    return runContentBuilder({step, folder / "content", folder / "resources", folder / "work"});
}

} // namespace doraven::test
