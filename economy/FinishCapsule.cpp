#include "economy/FinishCapsule.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "combat/ProjectileController.h"
#include "foundation/CORE.h"
#include "level_objects/Money.h"
#include "main/GameData.h"
#include "main/RequiredService.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/physics/Collider.h"
#include "platform/pool/ObjectPool.h"
#include "platform/render/MeshRenderer.h"
#include "platform/services/RandomSource.h"
#include "platform/tween/TweenEngine.h"
#include "platform/ui/NumberFormat.h"
#include "player/FloatingMoneyText.h"
#include "player/PlayerControllerSM.h"

namespace Korvane {

namespace {

constexpr platform::Vec3 kRestScale{1.0f};
constexpr platform::PunchDef kShake{
    .amount = platform::Vec3(0.15f), .vibrato = 10, .elasticity = 1.0f};
constexpr float kShakeSeconds = 0.2f;
constexpr platform::Vec3 kBurstScale{0.2f};
constexpr float kBurstSeconds = 0.15f;
constexpr platform::Vec3 kBlastOffset{0.0f, 1.5f, 0.0f};
// A money text goes right when a draw in [0, 101) is at most this.
constexpr int kSideDrawEnd = 101;
constexpr int kRightSideMost = 50;

Main::GameData& Data() {
  if (Main::GameData* data = Main::CORE::DATA.Get()) {
    return *data;
  }
  throw std::logic_error("A finish capsule needs GameData in CORE.DATA");
}

}  // namespace

void FinishCapsule::SetDefaults(int hpVal, int myID, bool isChosen) {
  totalHp = static_cast<float>(hpVal);
  currentHp = totalHp;
  if (hpText) {
    hpText->text = platform::FormatWhole(totalHp);
  }

  Main::GameData& data = Data();
  if (Money* payout = money ? money->FindComponent<Money>() : nullptr) {
    payout->moneyCount += data.finishBlockGiveMoneyAmaount * (static_cast<float>(myID) + 1.0f);
  } else {
    platform::LogWarning("Finish capsule '{}' has no money to pay", Owner().name);
  }

  if (!isChosen) {
    return;
  }
  auto* renderer = platformObject
                       ? platformObject->FindComponentInDescendants<platform::MeshRenderer>(
                             platform::Search::IncludeInactive)
                       : nullptr;
  if (renderer == nullptr) {
    return;
  }
  if (data.finishGateColor.empty()) {
    platform::LogWarning("GameData has no finish colours; the chosen capsule keeps its own");
    return;
  }
  renderer->OwnMaterial().SetMainColor(data.finishGateColor.front());
}

void FinishCapsule::HpReduce(float damage) {
  if (exploded_) {
    return;
  }
  ShakeIt();
  if (!std::isnan(damage)) {
    currentHp = std::max(currentHp - damage, 0.0f);
  }
  if (hpText) {
    hpText->text = platform::FormatWhole(currentHp);
  }
  if (currentHp < 1.0f) {
    Explosion();
  }
}

void FinishCapsule::ShakeIt() {
  if (!(shakingTimer >= shakeRate)) {
    return;
  }
  shakingTimer = 0.0f;
  platform::SceneObject* visual = platformObject.Get();
  if (visual == nullptr) {
    return;
  }
  visual->transform.SetLocalScale(kRestScale);
  platform::TweenEngine::Of(GetWorld())
      .PunchScale(*visual, kShake,
                  {.duration = kShakeSeconds, .onComplete = [visual = platformObject] {
                     if (platform::SceneObject* object = visual.Get()) {
                       object->transform.SetLocalScale(kRestScale);
                     }
                   }});
}

void FinishCapsule::Explosion() {
  if (exploded_) {
    return;
  }
  // Out of play before anything else can fail: no second pay-out, and neither projectiles
  // nor the runner meet it while it shrinks.
  exploded_ = true;
  platform::World& world = GetWorld();
  platform::SceneObject& self = Owner();
  self.SetLayer(kExplodedLayer);
  self.ForEachComponentInDescendants<platform::Collider>(
      platform::Search::IncludeInactive,
      [](platform::Collider& collider) { collider.SetEnabled(false); });
  if (myCollider) {
    myCollider->SetEnabled(false);
  }
  if (platform::WorldText* text = hpText.Get()) {
    text->SetEnabled(false);
    // Its own object goes too when it is a part of the capsule (never the capsule itself).
    if (&text->Owner() != &self && text->Owner().transform.IsChildOf(self.transform)) {
      text->Owner().SetActive(false);
    }
  }

  // Destruction is timed rather than the shrink's completion, so a kill of every tween (the
  // run's stop) cannot leave a burst capsule standing.
  platform::TweenEngine::Of(world).Scale(self, kBurstScale, {.duration = kBurstSeconds});
  world.Destroy(self, kBurstSeconds);

  // Paid before the effects, so a missing effect never costs the player the money.
  const Money* payout = money ? money->FindComponent<Money>() : nullptr;
  const float amount = payout != nullptr ? payout->moneyCount : 0.0f;
  Main::GameData& data = Data();
  data.AddMoney(amount);
  data.SaveMoney();

  PlayerController::PlayerControllerSM* player =
      PlayerController::PlayerControllerSM::instance.Get();
  platform::ObjectPool* pool = world.FindService<platform::ObjectPool>();
  if (player != nullptr && player->dollarBlastParticle && pool != nullptr) {
    pool->Spawn(player->dollarBlastParticle, self.transform.Position() + kBlastOffset,
                platform::kIdentityRotation);
  }

  if (player == nullptr) {
    return;
  }
  // The side is drawn after the text's drop, before its rise.
  PlayerController::FloatingMoneyText::Show(*player, amount, [this, &world] {
    const bool right = Main::RequiredService<platform::RandomSource>(world, "random numbers")
                           .Range(0, kSideDrawEnd) <= kRightSideMost;
    numberOfSide = right ? 1 : 0;
    return right ? PlayerController::MoneyTextSide::Right : PlayerController::MoneyTextSide::Left;
  });
}

void FinishCapsule::OnFrame() {
  shakingTimer += GetWorld().Time().frameTime;
}

void FinishCapsule::TakeShot(const ProjectileController& shot) {
  HpReduce(shot.HitDamage());
}

}  // namespace Korvane
