/*
 * Owns one OpenGL texture and, once it is asked for, a framebuffer that draws into it. The calls
 * go to the current context, so one must be current from construction to destruction. The size is
 * fixed at the start, and Upload replaces pixels within it.
 */
#include "engine/graphics/gl/GpuTexture.h"

#include <epoxy/gl.h>

namespace keepward {

GpuTexture::GpuTexture(int width, int height) : width(width), height(height) {
  glGenTextures(1, &id);
  glBindTexture(GL_TEXTURE_2D, id);
  glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, width, height);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

GpuTexture::~GpuTexture() {
  // OpenGL ignores the name 0, so a texture that was never drawn into needs no check.
  glDeleteFramebuffers(1, &framebuffer);
  glDeleteTextures(1, &id);
}

int GpuTexture::MaximumSize() {
  GLint size = 0;
  glGetIntegerv(GL_MAX_TEXTURE_SIZE, &size);
  return size;
}

void GpuTexture::Upload(const Bitmap& pixels, int x, int y) const {
  glBindTexture(GL_TEXTURE_2D, id);
  glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, pixels.Width(), pixels.Height(), GL_RGBA,
                  GL_UNSIGNED_BYTE, pixels.Data());
}

unsigned GpuTexture::Framebuffer() {
  // Only the first call binds the framebuffer; later ones just return its name, so a caller has to
  // bind it.
  if (framebuffer == 0) {
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, id, 0);
    // Clearing obeys the scissor rectangle, and one left on would keep parts of the new storage
    // undefined. The test stays off afterwards.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
  }
  return framebuffer;
}

}  // namespace keepward
