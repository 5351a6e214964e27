/*
 * Finds the picture argument and renders one frame of a world into that file. An example runs its
 * own frames and checks first, then passes the path to the drawing step, which runs no frame
 * itself and so shows the world as it was left.
 */
#include "examples/picture/ExamplePicture.h"

#include <iostream>
#include <memory>
#include <string_view>

#include "app/backends/OffscreenBackend.h"
#include "app/gpu/FrameRenderer.h"
#include "app/gpu/Image.h"
#include "platform/core/World.h"
#include "platform/render/CameraDirector.h"
#include "platform/ui/UiSystem.h"

namespace examples {

std::filesystem::path PictureFile(int argc, char** argv) {
  // Stopping at i + 1 < argc keeps argv[i + 1] a real argument, so a trailing `--picture` with no
  // value counts as absent. The first match wins.
  for (int i = 1; i + 1 < argc; ++i) {
    if (std::string_view(argv[i]) == "--picture") {
      return argv[i + 1];
    }
  }
  return {};
}

bool WritePicture(platform::World& world, const std::filesystem::path& file) {
  const std::unique_ptr<app::OffscreenBackend> backend = app::OffscreenBackend::Open(kPictureSize);
  if (backend == nullptr) {
    std::cerr << "no offscreen OpenGL 3.3 context: no picture\n";
    return false;
  }
  const platform::Vec2 screen(static_cast<float>(kPictureSize.width),
                              static_cast<float>(kPictureSize.height));
  if (auto* cameras = world.FindService<platform::CameraDirector>()) {
    cameras->SetScreenSize(screen);
  }
  if (auto* ui = world.FindService<platform::UiSystem>()) {
    ui->SetScreenSize(screen);
  }
  app::FrameRenderer renderer;
  backend->BeginDrawing();
  renderer.Draw(world, backend->DrawableSize());
  // The pixels are read after the draw, while `backend` is still alive; it is released on return.
  const app::Image image = app::Image::ReadFramebuffer(backend->DrawableSize());
  if (!image.WritePng(file)) {
    return false;
  }
  std::cout << "picture: " << file.string() << "\n";
  return true;
}

}  // namespace examples
