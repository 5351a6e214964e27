/*
 * Keeps one framebuffer with a colour and a depth renderbuffer and reuses it while the requested
 * size stays the same; a new size releases all three objects and builds them again.
 */
#include "app/gpu/Framebuffer.h"

#include "platform/core/Log.h"

namespace app {

Framebuffer::~Framebuffer() {
  Release();
}

bool Framebuffer::Bind(PixelSize size) {
  if (framebuffer_ != 0 && size == size_) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    return true;
  }
  Release();
  size_ = size;
  glGenFramebuffers(1, &framebuffer_);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glGenRenderbuffers(1, &color_);
  glBindRenderbuffer(GL_RENDERBUFFER, color_);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, size.width, size.height);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color_);
  glGenRenderbuffers(1, &depth_);
  glBindRenderbuffer(GL_RENDERBUFFER, depth_);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, size.width, size.height);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
  const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
  // Release zeroes the handle, so the next Bind builds the target again even at the same size.
  if (status != GL_FRAMEBUFFER_COMPLETE) {
    platform::LogError("offscreen target {}x{} refused by the driver (status 0x{:x})", size.width,
                       size.height, status);
    Release();
    return false;
  }
  return true;
}

void Framebuffer::Release() {
  // A repeated call, or the destructor of a target that was never bound, makes no GL call.
  if (framebuffer_ == 0) {
    return;
  }
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glDeleteRenderbuffers(1, &depth_);
  glDeleteRenderbuffers(1, &color_);
  glDeleteFramebuffers(1, &framebuffer_);
  framebuffer_ = color_ = depth_ = 0;
  size_ = {};
}

}  // namespace app
