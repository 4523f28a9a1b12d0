/*
 * Makes an OpenGL ES 3 context current through Mesa's surfaceless EGL platform on construction and
 * destroys it again at the end.
 */
#include "engine/graphics/OffscreenContext.h"

#include <epoxy/egl.h>

#include <array>
#include <stdexcept>

namespace keepward {

OffscreenContext::OffscreenContext() {
  // Without the extension `display` stays null and the next test throws. The extension is asked
  // for without a display because none exists yet.
  if (epoxy_has_egl() && epoxy_has_egl_extension(EGL_NO_DISPLAY, "EGL_MESA_platform_surfaceless")) {
    display = eglGetPlatformDisplayEXT(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
  }
  if (display == nullptr || eglInitialize(display, nullptr, nullptr) == EGL_FALSE) {
    throw std::runtime_error("Drawing without a window needs Mesa's EGL driver");
  }
  // This has to come before the context is created, as it decides which API that context speaks.
  eglBindAPI(EGL_OPENGL_ES_API);
  const std::array<EGLint, 3> attributes{EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
  context = eglCreateContext(display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, attributes.data());
  if (context == nullptr ||
      eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, context) == EGL_FALSE) {
    throw std::runtime_error("The graphics driver does not offer OpenGL ES 3.0");
  }
}

OffscreenContext::~OffscreenContext() {
  // The display is shared by the whole process and slow to start, so it stays initialised.
  eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
  eglDestroyContext(display, context);
}

}  // namespace keepward
