#include "combat/PooledParticle.h"

#include "main/RequiredService.h"
#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/pool/ObjectPool.h"
#include "platform/render/ParticleSystem.h"

namespace Korvane {

void PooledParticle::OnSpawned() {
  platform::ParticleSystem* effect = Owner().FindComponent<platform::ParticleSystem>();
  if (effect == nullptr) {
    return;
  }
  effect->Play();
  // One cycle, then the longest a particle of its last emission can live.
  const float lifetime = effect->settings.duration + effect->settings.lifetimeMax;
  Main::RequiredService<platform::ObjectPool>(GetWorld(), "object pool").Return(Owner(), lifetime);
}

}  // namespace Korvane
