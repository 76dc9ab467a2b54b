#pragma once

#include "engine/base/Log.h"

#include <jni.h>

#include <optional>

namespace doraven {

/// Android's own log, reached through its class android.util.Log: each line under the game's tag, with a priority by
/// its level. The class, its method and the tag are found once; a line costs one call.
class AndroidLog {
public:
    static constexpr const char* kTag = "Doraven";

    /// Empty, with no exception pending, where the machine has no such class.
    static std::optional<AndroidLog> open(JavaVM& machine, JNIEnv& env);

    /// A line that cannot be written is dropped: a warning of that would only come back here.
    void operator()(LogLevel level, const std::string& line) const;

private:
    AndroidLog(JavaVM& machine, jclass owner, jmethodID println, jstring tag);

    JavaVM* m_machine;
    /// Global references, held for as long as the process runs.
    jclass m_class;
    jmethodID m_println;
    jstring m_tag;
};

} // namespace doraven
