// The native methods of the test activity's Surface class, which stands in for Android's GLSurfaceView.

#include "host/headless/OffscreenContext.h"

#include <GLES2/gl2.h>
#include <jni.h>

#include <vector>

extern "C" {

JNIEXPORT jboolean JNICALL Java_com_quorrin_doraven_Surface_makeNewContext(JNIEnv*, jclass, jint width, jint height)
{
    // The last context is left to the end of the process, by when the render thread has gone.
    static doraven::OffscreenContext* current = nullptr;
    const std::unique_ptr<doraven::OffscreenContext> old(current);
    current = doraven::OffscreenContext::open({static_cast<float>(width), static_cast<float>(height)}).release();
    return current != nullptr;
}

JNIEXPORT jintArray JNICALL Java_com_quorrin_doraven_Surface_readPixels(JNIEnv* env, jclass, jint width, jint height)
{
    const jsize count = width * height;
    std::vector<jint> pixels(count);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    jintArray result = env->NewIntArray(count);
    env->SetIntArrayRegion(result, 0, count, pixels.data());
    return result;
}

} // extern "C"
