#include "content/ContentBuilder.h"

#include "support/Process.h"

#include <filesystem>

namespace doraven::test {

std::string contentBuilder()
{
    const std::string builder = binaryFolder() + "/contentgen";
    return std::filesystem::exists(builder) ? builder : "";
}

BuilderRun runContentStep(const std::string& step, const TemporaryFolder& folder)
{
    Process run({contentBuilder(), step, folder / "content", folder / "resources", folder / "work"});
    const int status = run.finish();
    return {status, run.output()};
}

} // namespace doraven::test
