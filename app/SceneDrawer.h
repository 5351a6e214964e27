#pragma once

#include <vector>

#include "app/CanvasDrawer.h"
#include "app/MeshDrawer.h"
#include "app/PixelSize.h"
#include "app/SpriteBatch.h"
#include "app/TextDrawer.h"
#include "app/Texture.h"

namespace platform {
class Camera;
class ParticleSystem;
class Renderer;
class TrailRenderer;
class World;
class WorldText;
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
  // One walk of the scene: meshes straight into the mesh drawer, effects into the lists.
  void Gather(platform::World& world);
  void AddMesh(const platform::Renderer& renderer);
  void DrawEffects(platform::World& world, const platform::Camera& camera, SpriteBatch& batch);

  TextDrawer& text_;
  CanvasDrawer& canvases_;
  MeshDrawer meshes_;
  Texture white_ = Texture::White();
  Texture dot_ = Texture::SoftDot(64);
  // Refilled every frame; they keep their room, so a steady frame does not allocate for them.
  std::vector<const platform::ParticleSystem*> particles_;
  std::vector<const platform::TrailRenderer*> trails_;
  std::vector<const platform::WorldText*> labels_;
};

}  // namespace app
