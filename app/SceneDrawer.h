#pragma once

#include "app/CanvasDrawer.h"
#include "app/MeshDrawer.h"
#include "app/PixelSize.h"
#include "app/SpriteBatch.h"
#include "app/TextDrawer.h"
#include "app/Texture.h"

namespace platform {
class Camera;
class World;
}  // namespace platform

namespace app {

// The 3D part of a frame, as the main camera sees it: every running mesh renderer with its
// material's main colour, then particles as camera-facing dots, trails as ribbons and world
// text and the world-space UI canvases, blended over the meshes. Draws engine components only.
class SceneDrawer {
 public:
  SceneDrawer(TextDrawer& text, CanvasDrawer& canvases);

  // Clears to the camera's background first; without a main camera, to a neutral grey.
  void Draw(platform::World& world, PixelSize size, SpriteBatch& batch);
  std::size_t MeshCount() const { return meshes_.InstanceCount(); }

  Lighting lighting;

 private:
  void GatherMeshes(platform::World& world);
  void DrawEffects(platform::World& world, const platform::Camera& camera, SpriteBatch& batch);

  TextDrawer& text_;
  CanvasDrawer& canvases_;
  MeshDrawer meshes_;
  Texture white_ = Texture::White();
  Texture dot_ = Texture::SoftDot(64);
};

}  // namespace app
