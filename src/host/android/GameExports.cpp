// The native methods of the activity, com.quorrin.doraven.Doraven. It calls them on the render thread.

#include "core/NativeCallbacks.h"
#include "frontend/HostCallbacks.h"
#include "host/android/JavaText.h"

using namespace doraven;

extern "C" {

// The exported name spells out the package, class and method, and the virtual machine finds the
// function by it. Renaming either side alone leaves the Java method without its native half.
JNIEXPORT void JNICALL Java_com_quorrin_doraven_Doraven_nativeGetDeviceID(JNIEnv* env, jobject, jstring id)
{
    // This reaches the game's function, not the export itself, whose name is longer. The text is a
    // copy, so no Java reference outlives the call.
    nativeGetDeviceID(fromJava(*env, id));
}

JNIEXPORT void JNICALL Java_com_quorrin_doraven_Doraven_nativeSetAppStoreInfo(JNIEnv* env, jobject, jstring store)
{
    nativeSetAppStoreInfo(fromJava(*env, store));
}

JNIEXPORT void JNICALL Java_com_quorrin_doraven_Doraven_nativefileSavingPath(JNIEnv* env, jobject, jstring folder)
{
    // A null folder arrives as an empty text, as `fromJava` makes it.
    nativefileSavingPath(fromJava(*env, folder));
}

JNIEXPORT void JNICALL Java_com_quorrin_doraven_Doraven_nativePauseGame(JNIEnv*, jobject)
{
    nativePauseGame();
}

JNIEXPORT void JNICALL Java_com_quorrin_doraven_Doraven_nativeMessageBoxOK(JNIEnv*, jobject)
{
    // `LocalActivity` reports the answer to its reset dialog through this function and the next
    // one's.
    nativeMessageBoxOK();
}

JNIEXPORT void JNICALL Java_com_quorrin_doraven_Doraven_nativeMessageBoxCancel(JNIEnv*, jobject)
{
    nativeMessageBoxCancel();
}

JNIEXPORT void JNICALL Java_com_quorrin_doraven_Doraven_nativeInterstitialShown(JNIEnv*, jobject)
{
    nativeInterstitialShown();
}

JNIEXPORT void JNICALL Java_com_quorrin_doraven_Doraven_nativeInterstitialDismissed(JNIEnv*, jobject)
{
    nativeInterstitialDismissed();
}

JNIEXPORT void JNICALL Java_com_quorrin_doraven_Doraven_videoHasStoppedPlaying(JNIEnv*, jobject)
{
    videoHasStoppedPlaying();
}

JNIEXPORT void JNICALL Java_com_quorrin_doraven_Doraven_nativeConnectedToPeer(JNIEnv* env, jobject, jstring peerId,
                                                                              jstring peerType)
{
    // The two conversions may run in either order, which does no harm, as each only reads its own
    // string.
    nativeConnectedToPeer(fromJava(*env, peerId), fromJava(*env, peerType));
}

JNIEXPORT void JNICALL Java_com_quorrin_doraven_Doraven_nativeDidReceiveMessage(JNIEnv* env, jobject, jstring message)
{
    nativeDidReceiveMessage(fromJava(*env, message));
}

JNIEXPORT void JNICALL Java_com_quorrin_doraven_Doraven_nativePeerDisconnected(JNIEnv*, jobject)
{
    nativePeerDisconnected();
}

} // extern "C"
