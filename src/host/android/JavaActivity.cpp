#include "host/android/JavaActivity.h"

#include "engine/base/Log.h"
#include "host/android/JavaText.h"

#include <array>

namespace doraven {
namespace {

constexpr const char* kActivityClass = "com/quorrin/doraven/Doraven";
/// A fixed number, since the crash hook's call must allocate nothing.
constexpr size_t kMostArguments = 8;

constexpr ActivityMethod kPreloadEffect{"preloadEffect", "(Ljava/lang/String;)V"};
constexpr ActivityMethod kPlayEffect{"playEffect", "(Ljava/lang/String;)V"};
constexpr ActivityMethod kStopEffect{"stopEffect", "(Ljava/lang/String;)V"};
constexpr ActivityMethod kSetEffectsVolume{"setEffectsVolume", "(F)V"};
constexpr ActivityMethod kPreloadMusic{"preloadMusic", "(Ljava/lang/String;)V"};
constexpr ActivityMethod kPlayMusic{"playMusic", "(Ljava/lang/String;Z)V"};
constexpr ActivityMethod kStopMusic{"stopMusic", "()V"};
constexpr ActivityMethod kSetMusicPaused{"setMusicPaused", "(Z)V"};
constexpr ActivityMethod kSetMusicVolume{"setMusicVolume", "(F)V"};

/// The calling thread's way into the virtual machine, for the length of one call. The local references that are made
/// meanwhile go with it. A thread that the machine does not know, as one that crashes may be, is attached for so long.
class CallScope {
public:
    explicit CallScope(JavaVM& machine) : m_machine(machine)
    {
        void* env = nullptr;
        if (machine.GetEnv(&env, JNI_VERSION_1_4) == JNI_EDETACHED)
            m_attached = machine.AttachCurrentThreadAsDaemon(&env, nullptr) == JNI_OK;
        m_env = static_cast<JNIEnv*>(env);
        if (m_env && m_env->PushLocalFrame(kMostArguments) != JNI_OK) {
            m_env->ExceptionClear();
            m_env = nullptr;
        }
    }

    ~CallScope()
    {
        if (m_env)
            m_env->PopLocalFrame(nullptr);
        if (m_attached)
            m_machine.DetachCurrentThread();
    }

    CallScope(const CallScope&) = delete;
    CallScope& operator=(const CallScope&) = delete;

    /// Null when the machine cannot be entered.
    JNIEnv* env() const { return m_env; }

private:
    JavaVM& m_machine;
    JNIEnv* m_env = nullptr;
    bool m_attached = false;
};

/// Prints and clears the pending exception, if there is one.
bool threw(JNIEnv& env, const ActivityMethod& method)
{
    if (!env.ExceptionCheck())
        return false;
    env.ExceptionDescribe();
    env.ExceptionClear();
    logWarning("the call of the activity's %s ended in an exception", method.name);
    return true;
}

} // namespace

JavaActivity::JavaActivity(JavaVM& machine, JNIEnv& env) : m_machine(machine)
{
    jclass found = env.FindClass(kActivityClass);
    if (!found) {
        env.ExceptionClear();
        logWarning("there is no class %s", kActivityClass);
        return;
    }
    m_class = static_cast<jclass>(env.NewGlobalRef(found));
    env.DeleteLocalRef(found);
}

std::optional<bool> JavaActivity::call(const ActivityMethod& method, std::span<const std::string> arguments)
{
    return invoke(method, arguments);
}

std::optional<bool> JavaActivity::invoke(const ActivityMethod& method, std::span<const std::string> texts, jvalue last)
{
    const CallScope scope(m_machine);
    if (!m_class || !scope.env() || texts.size() >= kMostArguments)
        return std::nullopt;
    JNIEnv& env = *scope.env();

    jmethodID id = env.GetStaticMethodID(m_class, method.name, method.signature);
    if (!id) {
        env.ExceptionClear();
        return std::nullopt;
    }

    std::array<jvalue, kMostArguments> arguments{};
    for (size_t index = 0; index < texts.size(); ++index) {
        arguments[index].l = toJava(env, texts[index]);
        if (threw(env, method))
            return false;
    }
    arguments[texts.size()] = last;

    bool result = false;
    if (std::string_view(method.signature).ends_with('Z'))
        result = env.CallStaticBooleanMethodA(m_class, id, arguments.data()) != JNI_FALSE;
    else
        env.CallStaticVoidMethodA(m_class, id, arguments.data());
    return !threw(env, method) && result;
}

void JavaActivity::preloadEffect(const std::string& path)
{
    invoke(kPreloadEffect, {&path, 1});
}

void JavaActivity::playEffect(const std::string& path)
{
    invoke(kPlayEffect, {&path, 1});
}

void JavaActivity::stopEffect(const std::string& path)
{
    invoke(kStopEffect, {&path, 1});
}

void JavaActivity::setEffectsVolume(float volume)
{
    invoke(kSetEffectsVolume, {}, {.f = volume});
}

void JavaActivity::preloadMusic(const std::string& path)
{
    invoke(kPreloadMusic, {&path, 1});
}

void JavaActivity::playMusic(const std::string& path, bool loop)
{
    invoke(kPlayMusic, {&path, 1}, {.z = loop});
}

void JavaActivity::stopMusic()
{
    invoke(kStopMusic, {});
}

void JavaActivity::setMusicPaused(bool paused)
{
    invoke(kSetMusicPaused, {}, {.z = paused});
}

void JavaActivity::setMusicVolume(float volume)
{
    invoke(kSetMusicVolume, {}, {.f = volume});
}

} // namespace doraven
