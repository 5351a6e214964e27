/*
 * Draws a world as its main camera sees it: it clears the target, gathers the visible components
 * in one walk over the active objects, and draws them in layers. Meshes and shadows go straight
 * into their drawers during the walk, while particles, trails and labels are remembered as
 * pointers for DrawEffects. Opaque meshes come first and fill the depth buffer; the sky, shadows,
 * see-through meshes and effects follow in that order. The pointers serve only the frame that
 * gathered them, so the components must stay alive until Draw returns.
 */
#include "app/gpu/SceneDrawer.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include <optional>

#include "platform/core/World.h"
#include "platform/render/BlobShadow.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/render/TrailRenderer.h"
#include "platform/render/ViewFrustum.h"
#include "platform/render/WorldText.h"

namespace app {

namespace {

using platform::Color;
using platform::Vec3;

constexpr Color kNoCameraBackground{0.2f, 0.2f, 0.22f, 1.0f};

// A renderer without a material draws white, like a fresh material.
Color MainColor(const platform::Renderer& renderer) {
  return SceneDrawer::SlotColor(renderer, 0).value_or(Color::White());
}

template <class AddOne>
void ForEachSlotColor(const platform::Renderer& renderer, AddOne addOne) {
  // At least one slot is visited, so a renderer with no materials still yields one colour, white.
  // With three slots of which the second is empty, two colours are passed on.
  const std::size_t slots = std::max<std::size_t>(renderer.MaterialCount(), 1);
  for (std::size_t slot = 0; slot < slots; ++slot) {
    if (const std::optional<Color> color = SceneDrawer::SlotColor(renderer, slot)) {
      addOne(*color);
    }
  }
}

}  // namespace

// A missing material means white in slot 0 but nothing in later slots, so a renderer shows up at
// least once and an empty extra slot does not paint it over in white.
std::optional<Color> SceneDrawer::SlotColor(const platform::Renderer& renderer, std::size_t slot) {
  if (slot < renderer.MaterialCount() && renderer.SharedMaterial(slot) != nullptr) {
    return renderer.SharedMaterial(slot)->MainColor();
  }
  if (slot == 0) {
    return Color::White();
  }
  return std::nullopt;
}

SceneDrawer::SceneDrawer(TextDrawer& text, CanvasDrawer& canvases)
    : text_(text), canvases_(canvases) {}

void SceneDrawer::Draw(platform::World& world, PixelSize size, SpriteBatch& batch) {
  glViewport(0, 0, size.width, size.height);
  const platform::Camera* camera = platform::Camera::Main(world);
  const Color background = camera != nullptr ? camera->background : kNoCameraBackground;
  glClearColor(background.r, background.g, background.b, 1.0f);
  // glClear leaves the depth buffer untouched while depth writes are off, so they are switched on
  // first.
  glDepthMask(GL_TRUE);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  // The drawers are emptied before the camera check, so a frame without a camera does not keep the
  // last frame's instances and counts.
  meshes_.Begin();
  shadows_.Begin();
  shadowCalls_ = 0;
  if (camera == nullptr) {
    return;
  }
  // The fog takes the background's colour, so distant shapes fade into what is behind them. The
  // frustum below is made from the same matrix, which keeps culling in step with what is drawn.
  const MeshView view{.viewProjection = camera->ProjectionMatrix() * camera->ViewMatrix(),
                      .cameraPosition = camera->ViewPosition(),
                      .cameraForward = camera->ViewForward(),
                      .fogColor = background,
                      .fogStart = fogStart,
                      .fogEnd = fogEnd};
  const platform::ViewFrustum frustum(view.viewProjection);
  Gather(world, frustum);
  meshes_.DrawOpaque(view, lighting);
  // Behind the opaque meshes, so only the pixels they left uncovered are shaded.
  sky_.Draw(batch, size, view.viewProjection, background);
  shadowCalls_ = shadows_.Draw(view.viewProjection, view.cameraPosition, fogStart, fogEnd);
  // This relies on the upload made by DrawOpaque above. Coming after the sky and the shadows, the
  // see-through meshes blend over both.
  meshes_.DrawSeeThrough(view, lighting);
  DrawEffects(world, *camera, batch);
}

// Meshes and shadows outside the frustum are dropped during the walk; particles, trails and labels
// are listed without that test.
void SceneDrawer::Gather(platform::World& world, const platform::ViewFrustum& frustum) {
  particles_.clear();
  trails_.clear();
  labels_.clear();
  world.ForEachRootObject([&](platform::SceneObject& root) {
    root.VisitHierarchy(platform::Search::ActiveOnly, [&](platform::SceneObject& object) {
      object.ForEachComponent([&](platform::Component& component) {
        if (!component.IsRunning()) {
          return;
        }
        // A trail is a Renderer too, so it must be tested first. The next branch would otherwise
        // take it, and AddMesh draws nothing for it.
        if (const auto* trail = dynamic_cast<const platform::TrailRenderer*>(&component)) {
          trails_.push_back(trail);
        } else if (const auto* renderer = dynamic_cast<const platform::Renderer*>(&component)) {
          AddMesh(*renderer, frustum);
        } else if (const auto* system = dynamic_cast<const platform::ParticleSystem*>(&component)) {
          particles_.push_back(system);
        } else if (const auto* label = dynamic_cast<const platform::WorldText*>(&component)) {
          labels_.push_back(label);
        } else if (const auto* shadow = dynamic_cast<const platform::BlobShadow*>(&component)) {
          AddShadow(*shadow, frustum);
        }
      });
    });
  });
}

void SceneDrawer::AddMesh(const platform::Renderer& renderer,
                          const platform::ViewFrustum& frustum) {
  if (!frustum.MayShow(renderer.WorldBounds())) {
    return;
  }
  const platform::Mat4& placement = renderer.Owner().transform.LocalToWorld();
  if (const auto* mesh = dynamic_cast<const platform::MeshRenderer*>(&renderer)) {
    // The whole mesh is added once per slot colour, all at the same placement; a later slot covers
    // or tints the earlier ones.
    ForEachSlotColor(*mesh, [&](Color color) { meshes_.Add(mesh->mesh, placement, color); });
  } else if (const auto* skinned = dynamic_cast<const platform::SkinnedMeshRenderer*>(&renderer)) {
    // No skinning: the model stands as a capsule filling the box around its poses.
    const platform::Bounds& box = skinned->localBounds;
    // The capsule is 1 wide and 2 high, hence the half in y: a box 1.8 high gives a scale of 0.9
    // and a capsule 1.8 high. The box is in local space, so its offset and scale apply before the
    // object's placement.
    const platform::Mat4 fitted = glm::scale(glm::translate(placement, box.center),
                                             Vec3(box.size.x, box.size.y * 0.5f, box.size.z));
    ForEachSlotColor(*skinned,
                     [&](Color color) { meshes_.Add(platform::MeshKind::Capsule, fitted, color); });
  }
}

void SceneDrawer::AddShadow(const platform::BlobShadow& shadow,
                            const platform::ViewFrustum& frustum) {
  const platform::ShadowDisc disc = shadow.DiscBelow(shadow.Owner().transform.LocalToWorld());
  // The disc is flat, so its box has no height and is one diameter wide: a radius of 0.5 gives 1
  // by 0 by 1.
  const Vec3 span{disc.radius * 2.0f, 0.0f, disc.radius * 2.0f};
  if (frustum.MayShow({disc.center, span})) {
    shadows_.Add(disc, shadow.softness);
  }
}

// Draws the gathered particles, trails and labels, then the world's canvases, all blended and
// without depth writes. Opaque meshes still hide them, but they do not cut pieces out of one
// another.
void SceneDrawer::DrawEffects(platform::World& world, const platform::Camera& camera,
                              SpriteBatch& batch) {
  const platform::Mat4 view = camera.ViewMatrix();
  const platform::Mat4 viewProjection = camera.ProjectionMatrix() * view;
  // The camera's right and up axes in world space face every dot toward it.
  const Vec3 right{view[0][0], view[1][0], view[2][0]};
  // glm indexes by column first, so these read across the view matrix's rows. The rows of its
  // rotation are the camera's axes in world space.
  const Vec3 up{view[0][1], view[1][1], view[2][1]};
  const Vec3 eye = camera.ViewPosition();

  glEnable(GL_DEPTH_TEST);
  glDepthMask(GL_FALSE);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  batch.Begin(viewProjection);

  batch.SetTexture(dot_.Id());
  for (const platform::ParticleSystem* system : particles_) {
    for (const platform::Particle& particle : system->Particles()) {
      const Vec3 halfRight = right * (particle.size * 0.5f);
      const Vec3 halfUp = up * (particle.size * 0.5f);
      const Vec3& p = particle.position;
      // Corners go round from the bottom left. The texture's v is 1 at the bottom and 0 at the
      // top.
      batch.AddQuad({p - halfRight - halfUp, {0.0f, 1.0f}}, {p + halfRight - halfUp, {1.0f, 1.0f}},
                    {p + halfRight + halfUp, {1.0f, 0.0f}}, {p - halfRight + halfUp, {0.0f, 0.0f}},
                    particle.color);
    }
  }

  batch.SetTexture(white_.Id());
  for (const platform::TrailRenderer* trail : trails_) {
    const auto& points = trail->Points();
    // A segment needs two points. The check also keeps points.size() - 1 below from wrapping round
    // on an empty trail.
    if (points.size() < 2) {
      continue;
    }
    Color color = MainColor(*trail);
    // Kept apart because color.a is overwritten for each segment. With a base of 0.8, a lifetime
    // of 2 and an age of 0.5, the segment gets 0.8 * 0.75 = 0.6. The floor under the lifetime
    // prevents a division by zero.
    const float baseAlpha = color.a;
    // Each segment's two edges lie across the trail and across the line of sight.
    const auto edge = [&](std::size_t i) {
      // The direction at a point runs from its previous to its next neighbour, clamped at the
      // ends: with five points, point 0 uses 1 - 0, point 2 uses 3 - 1 and point 4 uses 4 - 3.
      const Vec3 along =
          points[std::min(i + 1, points.size() - 1)].position - points[i == 0 ? 0 : i - 1].position;
      Vec3 across = glm::cross(along, eye - points[i].position);
      const float length = glm::length(across);
      // Where the trail heads straight at the eye, or its points coincide, the cross product
      // vanishes and cannot be normalised, so the camera's right axis stands in.
      across = length > 1e-6f ? across / length : right;
      return across * (trail->WidthAtAge(trail->AgeOf(points[i])) * 0.5f);
    };
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
      const Vec3 a = points[i].position;
      const Vec3 b = points[i + 1].position;
      const Vec3 edgeA = edge(i);
      // The next segment computes the same edge for this point, so neighbouring quads meet without
      // a gap.
      const Vec3 edgeB = edge(i + 1);
      // Older points fade out toward the tail.
      color.a = baseAlpha * (1.0f - trail->AgeOf(points[i]) / std::max(trail->lifetime, 1e-3f));
      batch.AddQuad({a - edgeA, {0.0f, 0.0f}}, {b - edgeB, {1.0f, 0.0f}}, {b + edgeB, {1.0f, 1.0f}},
                    {a + edgeA, {0.0f, 1.0f}}, color);
    }
  }

  for (const platform::WorldText* label : labels_) {
    if (label->text.empty()) {
      continue;
    }
    // Laid out in the object's x-y plane, facing -z, centred vertically on the origin.
    TextDrawer::Block block{.text = label->text,
                            .size = label->lineHeight,
                            .min = {0.0f, 0.0f},
                            .max = {0.0f, 0.0f},
                            .vertical = TextDrawer::Vertical::Middle,
                            .color = label->color};
    // The block's box has no size, so the alignment places the text relative to the object's
    // origin.
    switch (label->alignment) {
      case platform::TextAlignment::Left:
        block.horizontal = TextDrawer::Horizontal::Left;
        break;
      case platform::TextAlignment::Center:
        block.horizontal = TextDrawer::Horizontal::Center;
        break;
      case platform::TextAlignment::Right:
        block.horizontal = TextDrawer::Horizontal::Right;
        break;
    }
    text_.Draw(batch, block, label->Owner().transform.LocalToWorld());
  }

  batch.End();
  canvases_.DrawWorld(world, batch, viewProjection);
  // Depth writes come back only after the canvases, which are drawn with them still off.
  glDepthMask(GL_TRUE);
}

}  // namespace app
