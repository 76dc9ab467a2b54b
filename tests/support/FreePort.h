#pragma once

#include <string>

namespace doraven::test {

/// "127.0.0.1:PORT", with a port on which nothing listens.
std::string freeLoopbackPort();

} // namespace doraven::test
