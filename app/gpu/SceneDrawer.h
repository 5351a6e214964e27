#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "app/common/PixelSize.h"
#include "app/gpu/CanvasDrawer.h"
#include "app/gpu/MeshDrawer.h"
#include "app/gpu/ShadowDrawer.h"
#include "app/gpu/SkyDrawer.h"
#include "app/gpu/SpriteBatch.h"
#include "app/gpu/TextDrawer.h"
#include "app/gpu/Texture.h"

namespace platform {
class Camera;
class ParticleSystem;
class BlobShadow;
class Renderer;
class TrailRenderer;
class ViewFrustum;
class World;
class WorldText;
}  // namespace platform

namespace app {

// The 3D part of a frame, as the main camera sees it: every running mesh renderer in view, once
// per material slot in that slot's main colour, the sky behind them, blob shadows on the ground,
// then particles as camera-facing dots, trails as ribbons and world text and the world-space UI
// canvases, blended over the meshes. Draws engine components only.
class SceneDrawer {
 public:
  SceneDrawer(TextDrawer& text, CanvasDrawer& canvases);

  // What a renderer's material slot draws: each slot draws the shape again over the ones before
  // it in its material's main colour. An empty first slot (or none) draws white, like a fresh
  // material; an empty later slot, or one past the last, draws nothing.
  static std::optional<platform::Color> SlotColor(const platform::Renderer& renderer,
                                                  std::size_t slot);

  // Clears to the camera's background first; without a main camera, to a neutral grey.
  void Draw(platform::World& world, PixelSize size, SpriteBatch& batch);
  // Mesh instances drawn in the last frame (one per slot of each renderer in view).
  std::size_t MeshCount() const { return meshes_.InstanceCount(); }
  std::size_t ShadowCount() const { return shadows_.DiscCount(); }
  // Draw calls of the last Draw, besides those of the sprite batch.
  std::size_t DrawCalls() const { return meshes_.DrawCalls() + shadowCalls_; }

  Lighting lighting;
  // Distances from the camera over which meshes fade into the horizon's colour.
  float fogStart = 60.0f;
  float fogEnd = 260.0f;

 private:
  // One walk of the scene: meshes in view straight into the mesh drawer, shadows into theirs,
  // effects into the lists.
  void Gather(platform::World& world, const platform::ViewFrustum& frustum);
  void AddMesh(const platform::Renderer& renderer, const platform::ViewFrustum& frustum);
  void AddShadow(const platform::BlobShadow& shadow, const platform::ViewFrustum& frustum);
  void DrawEffects(platform::World& world, const platform::Camera& camera, SpriteBatch& batch);

  TextDrawer& text_;
  CanvasDrawer& canvases_;
  MeshDrawer meshes_;
  ShadowDrawer shadows_;
  SkyDrawer sky_;
  std::size_t shadowCalls_ = 0;
  Texture white_ = Texture::White();
  Texture dot_ = Texture::SoftDot(64);
  // Refilled every frame; they keep their room, so a steady frame does not allocate for them.
  std::vector<const platform::ParticleSystem*> particles_;
  std::vector<const platform::TrailRenderer*> trails_;
  std::vector<const platform::WorldText*> labels_;
};

}  // namespace app
