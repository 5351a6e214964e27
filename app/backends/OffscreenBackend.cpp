/*
 * Creates an OpenGL 3.3 core context through EGL without any window surface and draws into a
 * framebuffer of fixed size. Open goes from display to extension check, context and target, and
 * gives null at the first step that fails. BeginDrawing binds the target again for each picture;
 * the events, sound and rumble calls do nothing.
 */
#include "app/backends/OffscreenBackend.h"

#include <EGL/eglext.h>
#include <fmt/format.h>

#include <cstring>

#include "app/gpu/Gl.h"
#include "platform/core/Log.h"

namespace app {

namespace {

// Matches whole names only, as one extension's name can begin another's. Looking for EGL_KHR_image
// in "EGL_KHR_image_base EGL_KHR_image", the first hit is followed by an underscore and rejected;
// the search resumes one character on and accepts the second. A null list, which eglQueryString
// gives on failure, holds nothing.
bool HasExtension(const char* list, const char* name) {
  if (list == nullptr) {
    return false;
  }
  const std::size_t length = std::strlen(name);
  for (const char* at = std::strstr(list, name); at != nullptr; at = std::strstr(at + 1, name)) {
    const bool startsWord = at == list || at[-1] == ' ';
    const bool endsWord = at[length] == ' ' || at[length] == '\0';
    if (startsWord && endsWord) {
      return true;
    }
  }
  return false;
}

// Mesa's surfaceless platform needs no display server; elsewhere the default display.
EGLDisplay OpenDisplay() {
  const char* clientExtensions = eglQueryString(EGL_NO_DISPLAY, EGL_EXTENSIONS);
  if (HasExtension(clientExtensions, "EGL_MESA_platform_surfaceless")) {
    auto getPlatformDisplay = reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(
        eglGetProcAddress("eglGetPlatformDisplayEXT"));
    // Any failure on this path falls through to the default display below.
    if (getPlatformDisplay != nullptr) {
      EGLDisplay display =
          getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
      if (display != EGL_NO_DISPLAY && eglInitialize(display, nullptr, nullptr) == EGL_TRUE) {
        return display;
      }
    }
  }
  EGLDisplay display = eglGetDisplay(EGL_DEFAULT_DISPLAY);
  if (display != EGL_NO_DISPLAY && eglInitialize(display, nullptr, nullptr) == EGL_TRUE) {
    return display;
  }
  return EGL_NO_DISPLAY;
}

EGLConfig ChooseConfig(EGLDisplay display) {
  const EGLint attributes[] = {EGL_RENDERABLE_TYPE, EGL_OPENGL_BIT, EGL_NONE};
  EGLConfig config = nullptr;
  EGLint count = 0;
  if (eglChooseConfig(display, attributes, &config, 1, &count) != EGL_TRUE || count == 0) {
    // Null equals EGL_NO_CONFIG_KHR, so Open then asks for a context without a config; if the
    // driver refuses, Open logs that as a missing context.
    return nullptr;
  }
  return config;
}

}  // namespace

std::unique_ptr<OffscreenBackend> OffscreenBackend::Open(PixelSize size) {
  EGLDisplay display = OpenDisplay();
  if (display == EGL_NO_DISPLAY) {
    platform::LogError("offscreen drawing: no EGL display (error 0x{:x})", eglGetError());
    return nullptr;
  }
  // With no surface to draw on, the context must be allowed to become current without one. Binding
  // the API matters too, because EGL otherwise creates OpenGL ES contexts.
  if (!HasExtension(eglQueryString(display, EGL_EXTENSIONS), "EGL_KHR_surfaceless_context") ||
      eglBindAPI(EGL_OPENGL_API) != EGL_TRUE) {
    platform::LogError("offscreen drawing: EGL offers no surfaceless desktop OpenGL");
    return nullptr;
  }
  const EGLint contextAttributes[] = {EGL_CONTEXT_MAJOR_VERSION,
                                      3,
                                      EGL_CONTEXT_MINOR_VERSION,
                                      3,
                                      EGL_CONTEXT_OPENGL_PROFILE_MASK,
                                      EGL_CONTEXT_OPENGL_CORE_PROFILE_BIT,
                                      EGL_NONE};
  EGLContext context =
      eglCreateContext(display, ChooseConfig(display), EGL_NO_CONTEXT, contextAttributes);
  if (context == EGL_NO_CONTEXT) {
    platform::LogError("offscreen drawing: no OpenGL 3.3 core context (error 0x{:x})",
                       eglGetError());
    return nullptr;
  }
  if (eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, context) != EGL_TRUE) {
    platform::LogError("offscreen drawing: the context cannot be made current (error 0x{:x})",
                       eglGetError());
    eglDestroyContext(display, context);
    return nullptr;
  }
  auto backend = std::unique_ptr<OffscreenBackend>(new OffscreenBackend(display, context, size));
  // The target needs the context to be current, so it comes last. On failure the unique_ptr runs
  // the destructor, which frees the context as well.
  if (!backend->target_.Bind(size)) {
    return nullptr;
  }
  return backend;
}

OffscreenBackend::OffscreenBackend(EGLDisplay display, EGLContext context, PixelSize size)
    : display_(display), context_(context), size_(size) {}

// The display stays initialised: EGL displays are shared by the whole process, and
// terminating Mesa's unloads its driver with a few bytes still held.
OffscreenBackend::~OffscreenBackend() {
  // Deleting GL objects needs their context current. Left to the member's own destructor, this
  // would run after the context is gone.
  target_.Release();
  eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
  eglDestroyContext(display_, context_);
  eglReleaseThread();
}

std::string OffscreenBackend::Description() const {
  return fmt::format("offscreen {}x{}: OpenGL {} on {}", size_.width, size_.height,
                     reinterpret_cast<const char*>(glGetString(GL_VERSION)),
                     reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
}

bool OffscreenBackend::PumpEvents(BackendListener& /*listener*/) {
  return true;
}
bool OffscreenBackend::HasGpu() const {
  return true;
}
PixelSize OffscreenBackend::DrawableSize() const {
  return size_;
}
PixelSize OffscreenBackend::WindowSize() const {
  return size_;
}
void OffscreenBackend::BeginDrawing() {
  // Other passes may have bound their own framebuffers since the last picture.
  target_.Bind(size_);
}
void OffscreenBackend::Present() {
  // There is no surface to swap; flushing just makes sure the queued commands get started.
  glFlush();
}
void OffscreenBackend::SetVsync(bool /*on*/) {}
void OffscreenBackend::StartAudio(AudioMixer& /*mixer*/) {}
bool OffscreenBackend::Rumble(float /*amplitude*/, float /*seconds*/) {
  return false;
}

}  // namespace app
