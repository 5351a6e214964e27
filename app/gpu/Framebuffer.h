#pragma once

#include "app/common/PixelSize.h"
#include "app/gpu/Gl.h"

namespace app {

// An offscreen colour and depth target, for drawing where there is no window.
class Framebuffer {
 public:
  Framebuffer() = default;
  Framebuffer(const Framebuffer&) = delete;
  Framebuffer& operator=(const Framebuffer&) = delete;
  ~Framebuffer();

  // Makes it current, (re)allocating its storage when the size changed. False, with a logged
  // error, when the driver refuses the target.
  bool Bind(PixelSize size);
  PixelSize Size() const { return size_; }
  // Deletes the GL objects now (the context must still be current); Bind makes new ones.
  void Release();

 private:
  GLuint framebuffer_ = 0;
  GLuint color_ = 0;
  GLuint depth_ = 0;
  PixelSize size_;
};

}  // namespace app
