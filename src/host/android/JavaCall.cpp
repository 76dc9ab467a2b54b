/*
 * Lets a thread into the virtual machine for one call and out again, and looks up static methods.
 */
#include "host/android/JavaCall.h"

namespace doraven {

CallScope::CallScope(JavaVM& machine) : m_machine(machine)
{
    void* env = nullptr;
    // Only a thread attached here is detached later; one that the machine already knew stays
    // attached.
    if (machine.GetEnv(&env, JNI_VERSION_1_4) == JNI_EDETACHED)
        m_attached = machine.AttachCurrentThreadAsDaemon(&env, nullptr) == JNI_OK;
    m_env = static_cast<JNIEnv*>(env);
    if (m_env && m_env->PushLocalFrame(kMostReferences) != JNI_OK) {
        m_env->ExceptionClear();
        m_env = nullptr;
    }
}

CallScope::~CallScope()
{
    // The frame goes first, as the environment ends with the detaching.
    if (m_env)
        m_env->PopLocalFrame(nullptr);
    if (m_attached)
        m_machine.DetachCurrentThread();
}

jmethodID findStaticMethod(JNIEnv& env, jclass owner, const ActivityMethod& method)
{
    jmethodID id = env.GetStaticMethodID(owner, method.name, method.signature);
    if (!id)
        env.ExceptionClear();
    return id;
}

} // namespace doraven
