/*
 * Opens an OpenGL ES 2 context on Mesa's surfaceless platform, drawing into an off-screen pixel
 * buffer. `open` picks a config, then creates the surface and the context from it and makes them
 * current; the destructor undoes this on the same display handle.
 */
#include "host/headless/OffscreenContext.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>

namespace doraven {
namespace {

EGLConfig chooseConfig(EGLDisplay display)
{
    // clang-format off
    constexpr EGLint kWanted[] = {
        EGL_SURFACE_TYPE, EGL_PBUFFER_BIT,
        EGL_RENDERABLE_TYPE, EGL_OPENGL_ES2_BIT,
        EGL_RED_SIZE, 8, EGL_GREEN_SIZE, 8, EGL_BLUE_SIZE, 8, EGL_ALPHA_SIZE, 8,
        EGL_NONE};
    // clang-format on
    EGLConfig config = nullptr;
    EGLint count = 0;
    // With no matching config the call leaves `config` null, and creating the surface from it then
    // fails, so `open` answers null.
    eglChooseConfig(display, kWanted, &config, 1, &count);
    return config;
}

} // namespace

std::unique_ptr<OffscreenContext> OffscreenContext::open(Size pixels)
{
    // The display is the process's and is never terminated: that would unload the driver, whose own tables a leak
    // checker would then take for lost.
    EGLDisplay display = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    if (!eglInitialize(display, nullptr, nullptr) || !eglBindAPI(EGL_OPENGL_ES_API))
        return nullptr;

    EGLConfig config = chooseConfig(display);
    const EGLint size[] = {EGL_WIDTH, static_cast<EGLint>(pixels.width), EGL_HEIGHT, static_cast<EGLint>(pixels.height),
                           EGL_NONE};
    constexpr EGLint kVersion[] = {EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE};
    auto result = std::make_unique<OffscreenContext>();
    result->m_display = display;
    result->m_surface = eglCreatePbufferSurface(display, config, size);
    result->m_context = eglCreateContext(display, config, EGL_NO_CONTEXT, kVersion);
    // An early return here destroys `result`, so its destructor releases whichever of the two was
    // made.
    if (!result->m_surface || !result->m_context ||
        !eglMakeCurrent(display, result->m_surface, result->m_surface, result->m_context))
        return nullptr;
    return result;
}

OffscreenContext::~OffscreenContext()
{
    // A context that is still current is only marked for deletion, so it is released first.
    if (eglGetCurrentContext() == m_context)
        eglMakeCurrent(m_display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    eglDestroyContext(m_display, m_context);
    eglDestroySurface(m_display, m_surface);
}

} // namespace doraven
