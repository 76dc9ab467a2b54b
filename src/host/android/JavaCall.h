#pragma once

#include "engine/platform/Activity.h"

#include <jni.h>

namespace doraven {

/// The calling thread's way into the virtual machine, for the length of one call. The local references that are made
/// meanwhile go with it. A thread that the machine does not know, as one that crashes may be, is attached for so long.
class CallScope {
public:
    /// The local references that one call may make.
    static constexpr jint kMostReferences = 8;

    explicit CallScope(JavaVM& machine);
    ~CallScope();
    CallScope(const CallScope&) = delete;
    CallScope& operator=(const CallScope&) = delete;

    /// Null when the machine cannot be entered.
    JNIEnv* env() const { return m_env; }

private:
    JavaVM& m_machine;
    JNIEnv* m_env = nullptr;
    bool m_attached = false;
};

/// Null, with no exception pending, when the class lacks the method.
jmethodID findStaticMethod(JNIEnv& env, jclass owner, const ActivityMethod& method);

} // namespace doraven
