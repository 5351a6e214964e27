/*
 * Carries an experience ring from spawn to payout. A fresh ring reaches Launch through OnStart, a
 * reused one through OnSpawned and then OnFrame, which holds the launch back until the next frame.
 * From there OnFrame moves the ring, tints its trail and advances `timer`, which sets both the
 * step size in Fly and the moment the shrink starts. The end of the shrink tween calls Vanish,
 * which puts the ring away and pays out.
 */
#include "combat/StackElement.h"

#include <algorithm>

#include "foundation/CORE.h"
#include "foundation/Canvas.h"
#include "main/UIManager.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/pool/ObjectPool.h"
#include "platform/render/Camera.h"
#include "platform/tween/TweenEngine.h"
#include "player/PlayerControllerSM.h"

namespace Korvane {

namespace {

using PlayerController::PlayerControllerSM;

constexpr float kTrailTintRate = 4.0f;
// The flight's progress runs at a tenth of game time.
constexpr float kTimerSlowdown = 10.0f;

// A missing renderer or material gives a default Color, so callers need no null check.
platform::Color MainColorOf(const platform::Renderer* renderer) {
  const platform::Material* material =
      renderer != nullptr ? renderer->SharedMaterial(0).get() : nullptr;
  return material != nullptr ? material->MainColor() : platform::Color{};
}

}  // namespace

void StackElement::OnCreate() {
  if (platform::TrailRenderer* ribbon = trail.Get()) {
    ribbon->OwnMaterial(0);
  }
}

void StackElement::OnStart() {
  // Read before Launch paints the level's colour, so that OnSpawned can put the template's colours
  // back.
  meshStartColor_ = MainColorOf(mesh.Get());
  trailStartColor_ = MainColorOf(trail.Get());
  started_ = true;
  Launch();
}

void StackElement::OnSpawned() {
  // Before the first start there are no stored colours to restore, and OnStart will do the launch.
  if (!started_) {
    return;
  }
  isEnter = false;
  timer = 0.0f;
  targetWarned_ = false;
  // Until its launch it looks as a fresh copy before its start: the template's colours, no trail.
  if (platform::MeshRenderer* renderer = mesh.Get();
      renderer != nullptr && renderer->HasOwnMaterial(0)) {
    renderer->OwnMaterial(0).SetMainColor(meshStartColor_);
  }
  if (platform::TrailRenderer* ribbon = trail.Get()) {
    if (ribbon->HasOwnMaterial(0)) {
      ribbon->OwnMaterial(0).SetMainColor(trailStartColor_);
    }
    ribbon->SetEnabled(false);
  }
  launchDue_ = true;
  spawnFrame_ = GetWorld().Time().frameCount;
}

void StackElement::Launch() {
  // Clamped before it serves as an index and as XP: 7 becomes 3 and pays 4, -2 becomes 0 and pays
  // 1.
  xpValue = std::clamp(xpValue, 0, kTopLevel);
  if (platform::MeshRenderer* renderer = mesh.Get()) {
    const auto level = static_cast<std::size_t>(xpValue);
    if (level < colors.size()) {
      renderer->OwnMaterial(0).SetMainColor(colors[level]);
    } else {
      platform::LogWarning("Experience ring '{}' has {} colours, none for level {}; its own kept",
                           Owner().name, colors.size(), xpValue);
    }
  }
  timer = 0.0f;
}

void StackElement::OnFrame() {
  if (launchDue_) {
    if (GetWorld().Time().frameCount == spawnFrame_) {
      return;
    }
    launchDue_ = false;
    if (platform::TrailRenderer* ribbon = trail.Get()) {
      ribbon->SetEnabled(true);
    }
    Launch();
  }
  Fly();
  TintTrail();
  timer += GetWorld().Time().frameTime / kTimerSlowdown;
  // `isEnter` lets one shrink start per flight; without it later frames would add more tweens,
  // each calling Vanish and paying again. With 0.02 s frames `timer` grows by 0.002, so the shrink
  // starts after about 30 frames.
  if (timer > kShrinkAt && !isEnter) {
    isEnter = true;
    platform::TweenEngine::Of(GetWorld())
        .Scale(Owner(), platform::Vec3(0.0f),
               {.duration = kShrinkSeconds, .owner = this, .onComplete = [this] { Vanish(); }});
  }
}

void StackElement::Fly() {
  const Main::UIManager* ui = Main::CORE::UI.Get();
  const platform::ScreenRect* icon = ui != nullptr ? ui->circleProgressImage.Get() : nullptr;
  const PlayerControllerSM* player = PlayerControllerSM::instance.Get();
  const platform::Camera* camera = platform::Camera::Main(GetWorld());
  if (icon == nullptr || player == nullptr || camera == nullptr) {
    // Without a place to head for the ring shrinks where it is and still gives its XP.
    if (!targetWarned_) {
      targetWarned_ = true;
      platform::LogWarning("Experience ring '{}' has no {} to fly toward; it stays in place",
                           Owner().name,
                           icon == nullptr     ? "HUD progress icon"
                           : player == nullptr ? "runner"
                                               : "main camera");
    }
    return;
  }
  const platform::Vec3 target = Extentions::Canvas::GetOverlayToWorldPosition(
      *icon, player->Owner().transform.Position(), -camera->Owner().transform.Forward());
  platform::Transform& ring = Owner().transform;
  const platform::Vec3 at = ring.Position();
  // `timer` is the share of the remaining distance covered this frame: at 0.05 a ring 10 units
  // away moves 0.5. In a flight's first frame it is 0, so the ring does not move yet.
  ring.SetPosition(at + (target - at) * platform::Clamp01(timer));
}

void StackElement::TintTrail() {
  platform::TrailRenderer* ribbon = trail.Get();
  if (ribbon == nullptr) {
    return;
  }
  platform::Material& material = ribbon->OwnMaterial(0);
  // A 0.02 s frame blends 8% of the way from the present colour; the clamp stops frames longer
  // than 0.25 s from overshooting.
  const float t = platform::Clamp01(GetWorld().Time().frameTime * kTrailTintRate);
  material.SetMainColor(platform::Color::Lerp(material.MainColor(), trailColor, t));
}

void StackElement::Vanish() {
  platform::ObjectPool* pool = GetWorld().FindService<platform::ObjectPool>();
  if (pool != nullptr && pool->IsPooled(Owner())) {
    pool->Return(Owner());
  } else {
    Owner().SetActive(false);
  }
  // The two rewards are independent: without a runner the icon is still punched, and without an
  // icon the XP is still given.
  if (PlayerControllerSM* player = PlayerControllerSM::instance.Get()) {
    player->AddXp(static_cast<float>(xpValue + 1));
  } else {
    platform::LogWarning("Experience ring '{}': no runner takes its {} XP", Owner().name,
                         xpValue + 1);
  }
  Main::UIManager* ui = Main::CORE::UI.Get();
  if (ui != nullptr && ui->circleProgressImage) {
    ui->DoPunchScaleIcon();
  } else {
    platform::LogWarning("Experience ring '{}': no HUD icon to punch", Owner().name);
  }
}

}  // namespace Korvane
