#pragma once

#include "platform/core/Template.h"

namespace Korvane::Content {

// The weapon's projectiles and the pooled effects of a hit. Templates are compared by identity
// (the weapon's current projectile against the runner's circle template) and pools refer to
// them, so make the set once and keep it for as long as scenes use it (for instance captured
// by the game scene's builder); every call makes new templates.
struct ProjectileTemplates {
  // The usual shot: a small bright bolt.
  platform::TemplateRef projectile;
  // The shot fired while circling inside a wide tunnel.
  platform::TemplateRef tunnelProjectile;
  // The shot fired after a circle door: ten hidden ring pieces that it shows by power.
  platform::TemplateRef runnerCircleProjectile;
  // A gold burst of dollars for a money pickup or a burst capsule; plays when spawned from
  // the pool.
  platform::TemplateRef dollarBlastParticle;
  // A floating "+25$" text: a UI text label whose first child is a UI image (a coin), to be
  // copied under the HUD's game panel.
  platform::TemplateRef text_Money;
};

// Each projectile carries a ProjectileController (with its speed, rigid body, box collider
// and, for the circle template, its ten pieces), a trigger box collider and a rigid body
// without gravity, on kProjectileLayer.
ProjectileTemplates MakeProjectileTemplates();

}  // namespace Korvane::Content
