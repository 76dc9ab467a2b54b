/*
 * Sends log lines to the current sink or to standard error, under one mutex that also guards
 * changing the sink.
 */
#include "engine/base/Log.h"

#include <cstdarg>
#include <cstdio>
#include <mutex>

namespace doraven {
namespace {

std::mutex sinkMutex;
LogSink currentSink;

std::string formatLine(const char* format, va_list arguments)
{
    // The first vsnprintf uses up its list, so it measures on a copy.
    va_list measured;
    va_copy(measured, arguments);
    const int length = std::vsnprintf(nullptr, 0, format, measured);
    va_end(measured);
    // A format error gives a negative length and so an empty line.
    std::string line(length > 0 ? length : 0, '\0');
    std::vsnprintf(line.data(), line.size() + 1, format, arguments);
    return line;
}

void log(LogLevel level, const char* format, va_list arguments)
{
    // Held while the sink runs, so a sink must not log or call setLogSink itself.
    const std::lock_guard lock(sinkMutex);
    if (currentSink)
        currentSink(level, formatLine(format, arguments));
    else if (level == LogLevel::warning)
        std::fprintf(stderr, "doraven: %s\n", formatLine(format, arguments).c_str());
}

} // namespace

void logInfo(const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    log(LogLevel::info, format, arguments);
    va_end(arguments);
}

void logWarning(const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    log(LogLevel::warning, format, arguments);
    va_end(arguments);
}

void setLogSink(LogSink sink)
{
    const std::lock_guard lock(sinkMutex);
    currentSink = std::move(sink);
}

} // namespace doraven
