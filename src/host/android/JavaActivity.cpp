/*
 * Carries the game's requests to static Java methods of the activity's class, and keeps the game's
 * settings there. `call` and the sound methods go through `invoke`, which opens a `CallScope`,
 * looks the method up, converts the texts, makes the call and clears whatever was thrown. `read`
 * and `write` take the same steps on their own, as one needs a string back and the other passes
 * arrays. They all share the class reference that the constructor takes. `settingsStore` has to be
 * asked first: it hands out the store only when the class and both methods exist, and `read` and
 * `write` rely on that.
 */
#include "host/android/JavaActivity.h"

#include "engine/base/Log.h"
#include "host/android/JavaCall.h"
#include "host/android/JavaText.h"

#include <array>

namespace doraven {
namespace {

constexpr const char* kActivityClass = "com/quorrin/doraven/Doraven";
/// Each argument is a local reference. A fixed number, since the crash hook's call must allocate nothing.
constexpr size_t kMostArguments = CallScope::kMostReferences;

// The signature is part of the lookup, so a Java method with the right name but other parameters
// or another return type counts as missing.
constexpr ActivityMethod kPreloadEffect{"preloadEffect", "(Ljava/lang/String;)V"};
constexpr ActivityMethod kPlayEffect{"playEffect", "(Ljava/lang/String;)V"};
constexpr ActivityMethod kStopEffect{"stopEffect", "(Ljava/lang/String;)V"};
constexpr ActivityMethod kSetEffectsVolume{"setEffectsVolume", "(F)V"};
constexpr ActivityMethod kPreloadMusic{"preloadMusic", "(Ljava/lang/String;)V"};
constexpr ActivityMethod kPlayMusic{"playMusic", "(Ljava/lang/String;Z)V"};
constexpr ActivityMethod kStopMusic{"stopMusic", "()V"};
constexpr ActivityMethod kSetMusicPaused{"setMusicPaused", "(Z)V"};
constexpr ActivityMethod kSetMusicVolume{"setMusicVolume", "(F)V"};

constexpr ActivityMethod kGetSetting{"getSetting", "(Ljava/lang/String;)Ljava/lang/String;"};
// The three arrays run in parallel: the same index in each belongs to one setting.
constexpr ActivityMethod kPutSettings{"putSettings", "([Ljava/lang/String;[Ljava/lang/String;[Ljava/lang/String;)Z"};
/// By `SettingType`, as Java names them.
constexpr std::string_view kTypeNames[] = {"boolean", "int", "float", "String"};

using TextOf = std::string_view (*)(const StoredSetting& setting);
/// The arguments of `kPutSettings`: an array of the keys, one of their types, and one of their values.
constexpr std::array<TextOf, 3> kColumns{
    [](const StoredSetting& setting) -> std::string_view { return setting.key; },
    [](const StoredSetting& setting) { return kTypeNames[static_cast<size_t>(setting.type)]; },
    [](const StoredSetting& setting) -> std::string_view { return setting.value; },
};

/// Prints and clears the pending exception, if there is one.
bool threw(JNIEnv& env, const ActivityMethod& method)
{
    // This reference stays valid after the exception is cleared. The clearing has to come next,
    // since the calls below may not be made while an exception is pending.
    jthrowable exception = env.ExceptionOccurred();
    if (!exception)
        return false;
    env.ExceptionClear();
    // What Android's ExceptionDescribe does; a desktop's would also write to standard error itself.
    jclass type = env.GetObjectClass(exception);
    if (jmethodID print = env.GetMethodID(type, "printStackTrace", "()V"))
        env.CallVoidMethod(exception, print);
    // Covers both a failed lookup of the print method and an exception thrown by the printing
    // itself.
    env.ExceptionClear();
    env.DeleteLocalRef(type);
    env.DeleteLocalRef(exception);
    logWarning("the call of the activity's %s ended in an exception", method.name);
    return true;
}

/// A local reference to a new array that holds a text of each setting; null, with an exception pending, when the
/// machine is out of memory.
jobjectArray toJavaArray(JNIEnv& env, std::span<const StoredSetting> settings, TextOf textOf)
{
    jclass textClass = env.FindClass("java/lang/String");
    if (!textClass)
        return nullptr;
    jobjectArray array = env.NewObjectArray(static_cast<jsize>(settings.size()), textClass, nullptr);
    env.DeleteLocalRef(textClass);
    // When the array could not be made, the loop is skipped and null goes back with the exception
    // still pending, for the caller's `threw` to find. No settings give an array of length zero.
    for (jsize index = 0; array && index < std::ssize(settings); ++index) {
        jstring text = toJava(env, textOf(settings[index]));
        if (!text)
            return nullptr;
        env.SetObjectArrayElement(array, index, text);
        // Without this, each setting would use up another reference of the eight in the caller's
        // frame. With it, the peak while building is four, however many settings there are: two
        // finished arrays, the current one and one text.
        env.DeleteLocalRef(text);
    }
    return array;
}

} // namespace

JavaActivity::JavaActivity(JavaVM& machine, JNIEnv& env) : m_machine(machine)
{
    jclass found = env.FindClass(kActivityClass);
    if (!found) {
        // A failed lookup leaves an exception pending, which must not reach the next call into the
        // machine. `m_class` stays null, so `invoke` answers nothing and `settingsStore` answers
        // null.
        env.ExceptionClear();
        logWarning("there is no class %s", kActivityClass);
        return;
    }
    // A local reference is good only on this thread and until the native call returns. The global
    // one serves every thread and keeps the class loaded.
    m_class = static_cast<jclass>(env.NewGlobalRef(found));
    env.DeleteLocalRef(found);
}

std::optional<bool> JavaActivity::call(const ActivityMethod& method, std::span<const std::string> arguments)
{
    return invoke(method, arguments);
}

// Answers nothing when no call could be made. False stands for an exception, a void method or
// Java's own false, so only true proves that a boolean method agreed.
std::optional<bool> JavaActivity::invoke(const ActivityMethod& method, std::span<const std::string> texts, jvalue last)
{
    const CallScope scope(m_machine);
    // One of the eight slots is kept for `last`, so seven texts fit and eight are refused.
    if (!m_class || !scope.env() || texts.size() >= kMostArguments)
        return std::nullopt;
    JNIEnv& env = *scope.env();

    jmethodID id = find(env, method);
    if (!id)
        return std::nullopt;

    std::array<jvalue, kMostArguments> arguments{};
    for (size_t index = 0; index < texts.size(); ++index) {
        arguments[index].l = toJava(env, texts[index]);
        // Tested after each text, because the next conversion may not start with an exception
        // pending.
        if (threw(env, method))
            return false;
    }
    // Stored even if the method takes no such argument, as the machine reads only as many values
    // as the signature names. For `playMusic` the path is in slot 0 and the loop flag in slot 1.
    arguments[texts.size()] = last;

    bool result = false;
    // The last letter is the return type: "([...)Z" style signatures answer a boolean, while
    // "(Z)V" only takes one and ends in V.
    if (std::string_view(method.signature).ends_with('Z'))
        result = env.CallStaticBooleanMethodA(m_class, id, arguments.data()) != JNI_FALSE;
    else
        env.CallStaticVoidMethodA(m_class, id, arguments.data());
    // `threw` has to stand first. The other way round, a false result would skip it and leave the
    // exception pending.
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
    // The member that is set must match the signature, here F, because `jvalue` is a union and the
    // machine picks the member by the signature.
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

SettingsStore* JavaActivity::settingsStore()
{
    // Tests whether an answer is stored, not what it is, so a false is remembered too and the
    // lookup and the warning happen once.
    if (!m_keepsSettings) {
        const CallScope scope(m_machine);
        // The order matters: the class and the environment are tested before `find` uses them.
        m_keepsSettings = m_class && scope.env() && find(*scope.env(), kGetSetting) && find(*scope.env(), kPutSettings);
        if (!*m_keepsSettings)
            logWarning("the activity lacks %s or %s, so the game keeps its settings in a file of its own",
                       kGetSetting.name, kPutSettings.name);
    }
    return *m_keepsSettings ? this : nullptr;
}

std::optional<std::string> JavaActivity::read(std::string_view key)
{
    const CallScope scope(m_machine);
    JNIEnv* env = scope.env();
    jmethodID id = env ? find(*env, kGetSetting) : nullptr;
    if (!id)
        return std::nullopt;

    const jvalue argument{.l = toJava(*env, key)};
    if (threw(*env, kGetSetting))
        return std::nullopt;
    auto value = static_cast<jstring>(env->CallStaticObjectMethodA(m_class, id, &argument));
    // The exception is cleared before the value is looked at. A null without an exception also
    // reads as no stored value.
    if (threw(*env, kGetSetting) || !value)
        return std::nullopt;
    return fromJava(*env, value);
}

bool JavaActivity::write(std::span<const StoredSetting> settings)
{
    const CallScope scope(m_machine);
    JNIEnv* env = scope.env();
    jmethodID id = env ? find(*env, kPutSettings) : nullptr;
    if (!id)
        return false;

    // The slots follow `kColumns`, which has to keep the order of the signature: keys in 0, types
    // in 1, values in 2.
    std::array<jvalue, kColumns.size()> arguments{};
    for (size_t column = 0; column < kColumns.size(); ++column) {
        arguments[column].l = toJavaArray(*env, settings, kColumns[column]);
        if (threw(*env, kPutSettings))
            return false;
    }
    const bool kept = env->CallStaticBooleanMethodA(m_class, id, arguments.data()) != JNI_FALSE;
    return !threw(*env, kPutSettings) && kept;
}

jmethodID JavaActivity::find(JNIEnv& env, const ActivityMethod& method) const
{
    return findStaticMethod(env, m_class, method);
}

} // namespace doraven
