#pragma once

#include "support/Folders.h"

#include <string>
#include <vector>

/// The content builder of this build, run on sources of a test's own.
namespace doraven::test {

/// Empty where this build takes its content from another.
std::string contentBuilder();

struct BuilderRun {
    int status;
    std::string output; ///< Its standard output and standard error as one.
};

/// Runs the builder with a step and its folders of sources, resources and work, in that order.
BuilderRun runContentBuilder(const std::vector<std::string>& arguments);

/// Runs one step of the builder on the sources in `folder`'s "content", writing to its "resources" and "work".
BuilderRun runContentStep(const std::string& step, const TemporaryFolder& folder);

} // namespace doraven::test
