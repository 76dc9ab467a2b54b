#pragma once

#include <functional>
#include <string>

namespace doraven {

enum class LogLevel { info, warning };

/// What the game is doing; shown only when asked for. Any thread may log.
[[gnu::format(printf, 1, 2)]] void logInfo(const char* format, ...);

/// Something is missing or has failed; always shown.
[[gnu::format(printf, 1, 2)]] void logWarning(const char* format, ...);

using LogSink = std::function<void(LogLevel, const std::string& line)>;

/// Sends every line to `sink`, one at a time. With none, warnings go to standard error and the rest nowhere.
void setLogSink(LogSink sink);

} // namespace doraven
