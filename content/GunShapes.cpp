/*
 * Describes five guns as constant tables of simple shapes and hands them out as one array, ordered
 * by tier. Each row of that array pairs a name and colour with a view of its part table and five
 * hand-entered measurements. Nothing here derives those measurements from the parts, so moving a
 * muzzle, sight or frame means updating the row as well. Positions are part centres, so a piece
 * reaches half its scale to either side, and parts overlap slightly so that no gap shows at the
 * joints.
 */
#include "content/GunShapes.h"

namespace Korvane::Content {

namespace {

using Finish = GunPart::Finish;
using platform::MeshKind;

// A cylinder or ring turned to lie along the barrels.
constexpr platform::Vec3 kAlong{90.0f, 0.0f, 0.0f};
// A ring standing on edge beside the body (a trigger guard).
constexpr platform::Vec3 kOnEdge{0.0f, 90.0f, 0.0f};
// Grips lean back, their foot behind their top.
constexpr platform::Vec3 kGripLean{-16.0f, 0.0f, 0.0f};

// The barrel is centred at z -0.28 and 0.08 long, so it runs from -0.24 to -0.32. Its rear end
// sits 0.01 inside the frame, whose front is at -0.25. Parts that give no euler keep the default
// of zero, unturned.
constexpr GunPart kPistol[] = {
    {"Frame", MeshKind::Box, Finish::Paint, {0.0f, 0.06f, -0.02f}, {0.13f, 0.14f, 0.46f}},
    {"Grip", MeshKind::Box, Finish::Metal, {0.0f, -0.11f, 0.12f}, {0.11f, 0.26f, 0.13f}, kGripLean},
    {"Trigger Guard",
     MeshKind::Ring,
     Finish::Metal,
     {0.0f, -0.03f, -0.04f},
     {0.13f, 0.13f, 0.13f},
     kOnEdge},
    {"Barrel 0",
     MeshKind::Cylinder,
     Finish::Metal,
     {0.0f, 0.06f, -0.28f},
     {0.06f, 0.08f, 0.06f},
     kAlong},
    {"Sight", MeshKind::Box, Finish::Metal, {0.0f, 0.15f, -0.2f}, {0.03f, 0.04f, 0.04f}},
};

// The shroud ends at z -0.34 and the thinner barrel at -0.47, so 0.13 of barrel shows ahead of it.
// The power ring's -0.36 falls on that bare stretch.
constexpr GunPart kSubmachineGun[] = {
    {"Frame", MeshKind::Box, Finish::Paint, {0.0f, 0.04f, 0.0f}, {0.13f, 0.17f, 0.5f}},
    {"Barrel 0",
     MeshKind::Cylinder,
     Finish::Metal,
     {0.0f, 0.06f, -0.36f},
     {0.055f, 0.22f, 0.055f},
     kAlong},
    {"Shroud",
     MeshKind::Cylinder,
     Finish::Metal,
     {0.0f, 0.06f, -0.29f},
     {0.09f, 0.1f, 0.09f},
     kAlong},
    {"Magazine", MeshKind::Box, Finish::Metal, {0.0f, -0.2f, -0.1f}, {0.07f, 0.3f, 0.09f}},
    {"Grip", MeshKind::Box, Finish::Metal, {0.0f, -0.13f, 0.15f}, {0.09f, 0.2f, 0.11f}, kGripLean},
    {"Stock", MeshKind::Box, Finish::Metal, {0.0f, 0.02f, 0.36f}, {0.05f, 0.09f, 0.24f}},
    {"Stock Pad", MeshKind::Box, Finish::Paint, {0.0f, -0.01f, 0.48f}, {0.08f, 0.17f, 0.04f}},
    {"Sight", MeshKind::Box, Finish::Metal, {0.0f, 0.15f, 0.1f}, {0.04f, 0.05f, 0.1f}},
};

// From back to front the pieces overlap: the handguard starts 0.01 inside the frame, the barrel
// starts 0.01 inside the handguard, and the brake covers the barrel's last 0.03 and reaches z
// -0.85.
constexpr GunPart kRifle[] = {
    {"Frame", MeshKind::Box, Finish::Paint, {0.0f, 0.02f, 0.0f}, {0.12f, 0.16f, 0.6f}},
    {"Handguard", MeshKind::Box, Finish::Metal, {0.0f, 0.03f, -0.44f}, {0.1f, 0.12f, 0.3f}},
    {"Barrel 0",
     MeshKind::Cylinder,
     Finish::Metal,
     {0.0f, 0.04f, -0.7f},
     {0.05f, 0.24f, 0.05f},
     kAlong},
    {"Muzzle Brake",
     MeshKind::Cylinder,
     Finish::Metal,
     {0.0f, 0.04f, -0.82f},
     {0.075f, 0.06f, 0.075f},
     kAlong},
    // The curved magazine's foot leans forward.
    {"Magazine",
     MeshKind::Box,
     Finish::Metal,
     {0.0f, -0.17f, -0.12f},
     {0.07f, 0.26f, 0.11f},
     {12.0f, 0.0f, 0.0f}},
    {"Grip", MeshKind::Box, Finish::Metal, {0.0f, -0.13f, 0.13f}, {0.08f, 0.2f, 0.1f}, kGripLean},
    {"Stock", MeshKind::Box, Finish::Paint, {0.0f, -0.02f, 0.45f}, {0.1f, 0.18f, 0.3f}},
    {"Scope",
     MeshKind::Cylinder,
     Finish::Metal,
     {0.0f, 0.17f, -0.02f},
     {0.075f, 0.3f, 0.075f},
     kAlong},
    {"Scope Mount", MeshKind::Box, Finish::Metal, {0.0f, 0.12f, -0.02f}, {0.04f, 0.05f, 0.12f}},
};

constexpr float kSpinRadius = 0.065f;  // of the minigun's barrels about its axis
// The clamps do not follow kSpinRadius. The barrels reach 0.065 + 0.0225 = 0.0875 from the axis,
// inside the clamps' 0.1; a radius above 0.0775 would push them out through the clamps.
constexpr GunPart kMinigun[] = {
    {"Frame", MeshKind::Box, Finish::Paint, {0.0f, 0.0f, 0.12f}, {0.24f, 0.22f, 0.42f}},
    {"Barrel 0",
     MeshKind::Cylinder,
     Finish::Metal,
     {kSpinRadius, 0.0f, -0.38f},
     {0.045f, 0.6f, 0.045f},
     kAlong},
    {"Barrel 1",
     MeshKind::Cylinder,
     Finish::Metal,
     {kSpinRadius * 0.5f, kSpinRadius * 0.87f, -0.38f},
     {0.045f, 0.6f, 0.045f},
     kAlong},
    {"Barrel 2",
     MeshKind::Cylinder,
     Finish::Metal,
     {-kSpinRadius * 0.5f, kSpinRadius * 0.87f, -0.38f},
     {0.045f, 0.6f, 0.045f},
     kAlong},
    {"Barrel 3",
     MeshKind::Cylinder,
     Finish::Metal,
     {-kSpinRadius, 0.0f, -0.38f},
     {0.045f, 0.6f, 0.045f},
     kAlong},
    {"Barrel 4",
     MeshKind::Cylinder,
     Finish::Metal,
     {-kSpinRadius * 0.5f, -kSpinRadius * 0.87f, -0.38f},
     {0.045f, 0.6f, 0.045f},
     kAlong},
    {"Barrel 5",
     MeshKind::Cylinder,
     Finish::Metal,
     {kSpinRadius * 0.5f, -kSpinRadius * 0.87f, -0.38f},
     {0.045f, 0.6f, 0.045f},
     kAlong},
    {"Front Clamp",
     MeshKind::Cylinder,
     Finish::Paint,
     {0.0f, 0.0f, -0.6f},
     {0.2f, 0.04f, 0.2f},
     kAlong},
    {"Middle Clamp",
     MeshKind::Cylinder,
     Finish::Paint,
     {0.0f, 0.0f, -0.3f},
     {0.2f, 0.04f, 0.2f},
     kAlong},
    {"Motor",
     MeshKind::Cylinder,
     Finish::Metal,
     {0.0f, 0.0f, -0.12f},
     {0.17f, 0.12f, 0.17f},
     kAlong},
    {"Ammo Box", MeshKind::Box, Finish::Metal, {0.0f, -0.19f, 0.14f}, {0.2f, 0.16f, 0.24f}},
    {"Handle", MeshKind::Box, Finish::Metal, {0.0f, 0.15f, 0.06f}, {0.04f, 0.08f, 0.26f}},
    {"Grip", MeshKind::Box, Finish::Metal, {0.0f, -0.07f, 0.37f}, {0.07f, 0.18f, 0.08f}, kGripLean},
};

// The tube ends at z -0.51 and the narrower metal barrel at -0.555, so a short lip shows at the
// mouth.
constexpr GunPart kRocketLauncher[] = {
    {"Frame",
     MeshKind::Cylinder,
     Finish::Paint,
     {0.0f, 0.03f, -0.09f},
     {0.26f, 0.84f, 0.26f},
     kAlong},
    {"Barrel 0",
     MeshKind::Cylinder,
     Finish::Metal,
     {0.0f, 0.03f, -0.53f},
     {0.18f, 0.05f, 0.18f},
     kAlong},
    {"Muzzle Band", MeshKind::Ring, Finish::Menace, {0.0f, 0.03f, -0.47f}, {0.3f, 0.3f, 0.3f}},
    {"Rear Flare",
     MeshKind::Cylinder,
     Finish::Metal,
     {0.0f, 0.03f, 0.36f},
     {0.3f, 0.1f, 0.3f},
     kAlong},
    {"Fin L", MeshKind::Box, Finish::Menace, {0.15f, 0.03f, 0.2f}, {0.03f, 0.12f, 0.2f}},
    {"Fin R", MeshKind::Box, Finish::Menace, {-0.15f, 0.03f, 0.2f}, {0.03f, 0.12f, 0.2f}},
    {"Grip", MeshKind::Box, Finish::Metal, {0.0f, -0.17f, 0.06f}, {0.08f, 0.2f, 0.1f}, kGripLean},
    {"Fore Grip", MeshKind::Box, Finish::Metal, {0.0f, -0.16f, -0.25f}, {0.07f, 0.16f, 0.08f}},
    // The sight on the side toward the figure, so the tube stays the launcher's top.
    {"Sight", MeshKind::Box, Finish::Metal, {0.17f, 0.09f, -0.05f}, {0.06f, 0.08f, 0.14f}},
};

}  // namespace

// The five trailing floats are positional, in the order muzzleZ, ringZ, ringWidth, top, halfWidth,
// and a swapped pair would still compile. For the rifle, muzzleZ -0.86 is 0.01 ahead of the brake,
// and top 0.21 is the scope's 0.17 + 0.0375 rounded up. Too few rows would also compile, leaving a
// last shape with a null name and no parts.
const std::array<GunShape, 5>& GunShapes() {
  static const std::array<GunShape, 5> kShapes{{
      {"Weapon 0 Pistol", {0.15f, 0.8f, 0.7f, 1.0f}, kPistol, -0.33f, -0.28f, 0.18f, 0.17f, 0.07f},
      {"Weapon 1 Submachine Gun",
       {0.25f, 0.55f, 1.0f, 1.0f},
       kSubmachineGun,
       -0.48f,
       -0.36f,
       0.17f,
       0.18f,
       0.07f},
      {"Weapon 2 Rifle", {0.65f, 0.35f, 1.0f, 1.0f}, kRifle, -0.86f, -0.6f, 0.17f, 0.21f, 0.06f},
      {"Weapon 3 Minigun",
       {1.0f, 0.42f, 0.12f, 1.0f},
       kMinigun,
       -0.69f,
       -0.45f,
       0.26f,
       0.19f,
       0.12f},
      {"Weapon 4 Rocket Launcher",
       {1.0f, 0.8f, 0.15f, 1.0f},
       kRocketLauncher,
       -0.56f,
       -0.3f,
       0.36f,
       0.24f,
       0.16f},
  }};
  // The array is built once, on the first call, and its spans point at tables with static storage,
  // so callers may keep references to the shapes and their parts.
  return kShapes;
}

}  // namespace Korvane::Content
