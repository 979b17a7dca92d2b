/*
 * Gives OpenGL ES 3 a pixel buffer to draw into, with no window or display server. The constructor
 * sets up the display, format and context; the buffer waits for MakeCurrent, which replaces it
 * whenever the wanted size changes.
 */
#include "platform/headless/offscreen_surface.h"

#include <stdexcept>

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <fmt/core.h>

namespace ember::platform {
namespace {

void Check(bool succeeded, const char* step) {
  if (!succeeded) throw std::runtime_error(fmt::format("cannot draw off screen: {} (EGL {:#x})", step, eglGetError()));
}

}  // namespace

OffscreenSurface::OffscreenSurface() : display(eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, nullptr, nullptr)) {
  Check(eglInitialize(display, nullptr, nullptr), "no display");
  const EGLint format[] = {
      EGL_SURFACE_TYPE, EGL_PBUFFER_BIT, EGL_RENDERABLE_TYPE, EGL_OPENGL_ES3_BIT, EGL_BUFFER_SIZE, 24, EGL_NONE};
  EGLint count = 0;
  // eglChooseConfig also succeeds when nothing matches, so the count has to be checked too.
  Check(eglChooseConfig(display, format, &config, 1, &count) && count > 0, "no pixel format");
  const EGLint version[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
  context = eglCreateContext(display, config, EGL_NO_CONTEXT, version);
  Check(context != EGL_NO_CONTEXT, "no OpenGL ES 3 context");
}

OffscreenSurface::~OffscreenSurface() {
  // EGL puts off destroying a surface or context that is still current, so both are released
  // first.
  eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
  if (surface) eglDestroySurface(display, surface);
  eglDestroyContext(display, context);
}

void OffscreenSurface::MakeCurrent(ScreenSize wanted) {
  // A pixel buffer cannot be resized, so a new size needs a new one; the context stays.
  if (wanted.width != size.width || wanted.height != size.height) {
    if (surface) eglDestroySurface(display, surface);
    const EGLint extent[] = {EGL_WIDTH, wanted.width, EGL_HEIGHT, wanted.height, EGL_NONE};
    surface = eglCreatePbufferSurface(display, config, extent);
    size = wanted;
  }
  Check(eglMakeCurrent(display, surface, surface, context), "no surface");
}

}  // namespace ember::platform
