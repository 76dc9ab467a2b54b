// The library's load hook, and the native methods of the engine's own classes in com.quorrin.doraven.engine. All but
// the hook are called on the render thread.

#include "core/NativeCallbacks.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Director.h"
#include "host/android/AndroidLog.h"
#include "host/android/JavaActivity.h"
#include "host/android/JavaText.h"

#include <cmath>

using namespace doraven;

namespace {

/// The codes of android.view.MotionEvent's masked actions, and of android.view.KeyEvent's keys.
enum Action : jint { kDown = 0, kUp = 1, kMove = 2, kCancel = 3, kPointerDown = 5, kPointerUp = 6 };
enum KeyCode : jint { kBackKey = 4, kMenuKey = 82 };

std::optional<TouchPhase> phaseOf(jint action)
{
    switch (action) {
    case kDown:
    case kPointerDown:
        return TouchPhase::began;
    case kMove:
        return TouchPhase::moved;
    case kUp:
    case kPointerUp:
        return TouchPhase::ended;
    case kCancel:
        return TouchPhase::cancelled;
    default:
        return std::nullopt;
    }
}

} // namespace

extern "C" {

JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* machine, void*)
{
    void* env = nullptr;
    if (machine->GetEnv(&env, JNI_VERSION_1_4) != JNI_OK)
        return JNI_ERR;
    // An Android process shows nothing of standard error. The log comes first, so that it hears what the activity
    // finds amiss.
    if (std::optional<AndroidLog> log = AndroidLog::open(*machine, *static_cast<JNIEnv*>(env)))
        setLogSink(*log);
    // Like the library itself, it belongs to the process and not to one run of the game.
    static JavaActivity activity(*machine, *static_cast<JNIEnv*>(env));
    setActivity(&activity);
    return JNI_VERSION_1_4;
}

/// Where the resources have been unpacked, and the application's own folder. It comes before the first `nativeInit`.
JNIEXPORT void JNICALL Java_com_quorrin_doraven_engine_EngineActivity_nativeSetFolders(JNIEnv* env, jobject,
                                                                                       jstring resources,
                                                                                       jstring writable)
{
    FileUtils::sharedFileUtils().setResourceFolder(fromJava(*env, resources));
    FileUtils::sharedFileUtils().setWritableFolder(fromJava(*env, writable));
}

JNIEXPORT void JNICALL Java_com_quorrin_doraven_engine_EngineActivity_nativeQuitBox(JNIEnv*, jobject, jint answer)
{
    nativeQuitBox(answer);
}

JNIEXPORT void JNICALL Java_com_quorrin_doraven_engine_EngineActivity_nativeRatingBox(JNIEnv*, jobject, jint answer)
{
    nativeRatingBox(answer);
}

/// The game has no use for the button by which one of the engine's own boxes was closed.
JNIEXPORT void JNICALL Java_com_quorrin_doraven_engine_EngineHandler_nativeMessageBoxOkCancelPressedState(JNIEnv*,
                                                                                                          jobject, jint)
{
}

/// For each new graphics context, with the surface's size in pixels.
JNIEXPORT void JNICALL Java_com_quorrin_doraven_engine_EngineRenderer_nativeInit(JNIEnv*, jobject, jint width,
                                                                                 jint height)
{
    nativeInit(width, height);
}

/// Advances the game by the time since the last frame, and draws it.
JNIEXPORT void JNICALL Java_com_quorrin_doraven_engine_EngineRenderer_nativeRender(JNIEnv*, jobject, jfloat seconds)
{
    Director& director = Director::sharedDirector();
    director.update(std::isnan(seconds) ? 0 : seconds);
    director.draw();
}

/// One finger of a motion event, in pixels from the surface's top left.
JNIEXPORT void JNICALL Java_com_quorrin_doraven_engine_EngineRenderer_nativeTouch(JNIEnv*, jobject, jint action,
                                                                                  jint finger, jfloat x, jfloat y)
{
    Director& director = Director::sharedDirector();
    if (const std::optional<TouchPhase> phase = phaseOf(action))
        director.handleTouch(*phase, {finger, director.view().toPoints({x, y})});
}

/// Answers whether the key is one of the game's.
JNIEXPORT jboolean JNICALL Java_com_quorrin_doraven_engine_EngineRenderer_nativeKeyDown(JNIEnv*, jobject, jint code)
{
    if (code != kBackKey && code != kMenuKey)
        return JNI_FALSE;
    Director::sharedDirector().handleKey(code == kBackKey ? Key::back : Key::menu);
    return JNI_TRUE;
}

JNIEXPORT void JNICALL Java_com_quorrin_doraven_engine_EngineRenderer_nativeOnPause(JNIEnv*, jobject)
{
    nativeOnPause();
}

JNIEXPORT void JNICALL Java_com_quorrin_doraven_engine_EngineRenderer_nativeOnResume(JNIEnv*, jobject)
{
    nativeOnResume();
}

} // extern "C"
