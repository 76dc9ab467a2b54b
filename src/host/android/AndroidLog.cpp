/*
 * Finds the platform's log class, its print method and the tag once, then sends each line through
 * them. A failure at any step ends with the Java exception cleared, since JNI allows few calls
 * while one is pending.
 */
#include "host/android/AndroidLog.h"

#include "host/android/JavaCall.h"
#include "host/android/JavaText.h"

namespace doraven {
namespace {

constexpr const char* kLogClass = "android/util/Log";
/// Looked up as the activity's methods are, though it belongs to the platform.
constexpr ActivityMethod kPrintln{"println", "(ILjava/lang/String;Ljava/lang/String;)I"};

/// The priorities of android.util.Log, which are part of its interface.
enum Priority : jint { kInfo = 4, kWarn = 5 };

} // namespace

std::optional<AndroidLog> AndroidLog::open(JavaVM& machine, JNIEnv& env)
{
    jclass found = env.FindClass(kLogClass);
    if (!found) {
        env.ExceptionClear();
        return std::nullopt;
    }
    jmethodID println = findStaticMethod(env, found, kPrintln);
    jstring tag = println ? toJava(env, kTag) : nullptr;
    if (!tag) {
        env.ExceptionClear();
        env.DeleteLocalRef(found);
        return std::nullopt;
    }
    // Local references die when the native call returns to Java, so the log keeps global ones. The
    // method's id is no reference, but stays valid while the class is held.
    AndroidLog log(machine, static_cast<jclass>(env.NewGlobalRef(found)), println,
                   static_cast<jstring>(env.NewGlobalRef(tag)));
    env.DeleteLocalRef(tag);
    env.DeleteLocalRef(found);
    return log;
}

AndroidLog::AndroidLog(JavaVM& machine, jclass owner, jmethodID println, jstring tag)
    : m_machine(&machine), m_class(owner), m_println(println), m_tag(tag)
{
}

void AndroidLog::operator()(LogLevel level, const std::string& line) const
{
    // A JNIEnv belongs to one thread, so it is obtained for each line instead of being stored.
    const CallScope scope(*m_machine);
    JNIEnv* env = scope.env();
    if (!env)
        return;
    const jvalue arguments[] = {
        {.i = level == LogLevel::warning ? kWarn : kInfo}, {.l = m_tag}, {.l = toJava(*env, line)}};
    // A line that could not be turned into Java text is skipped, and its exception is cleared
    // below.
    if (arguments[2].l)
        env->CallStaticIntMethodA(m_class, m_println, arguments);
    if (env->ExceptionCheck())
        env->ExceptionClear();
}

} // namespace doraven
