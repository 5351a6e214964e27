/*
 * Builds the bonus wheel, its fixed pointer, the bonus amount and the claim and refuse buttons,
 * then connects them to the components that run them. The segments are children of the wheel and
 * turn with it, while the pointer belongs to the panel's root and stays put; its trigger collider
 * overlaps the segments' colliders, whose object names hold the multipliers. A claim goes through
 * BonusClaim, a refusal straight to SpinWheel.
 */
#include "content/SpinWheelPanel.h"

#include <array>
#include <cmath>
#include <string>

#include "content/ScreenParts.h"
#include "platform/physics/ScreenCollider.h"
#include "platform/physics/ScreenContacts.h"

namespace Korvane::Content {

namespace {

using platform::Color;
using platform::SceneObject;
using platform::Vec2;
using platform::World;
using namespace ScreenParts;

// Mostly small wins with one rare big one, so that claiming always feels like a win. The names
// carry the multipliers the pointer reads.
constexpr std::array<const char*, 8> kSegments{"x2", "x1.5", "x2", "x1.5",
                                               "x5", "x1.5", "x2", "x1.5"};
constexpr Vec2 kWheelCentre{0.0f, -60.0f};
constexpr float kWheelDiameter = 600.0f;
// With segments 104 high the ring covers radii 176 to 280, between the hub's edge at 118 and the
// wheel's at 300. Halfway between two segments, 22.5 degrees from each, a point on this radius
// lies 87 units to the side, just within half a segment's width of 90.
constexpr float kRingRadius = 228.0f;
// Wide enough that neighbours meet at the pointer's radius, so it always reads a segment.
constexpr Vec2 kSegmentSize{180.0f, 104.0f};
constexpr float kPointerRadius = 10.0f;
constexpr float kPointerMarkHeight = kWheelDiameter * 0.5f + 12.0f;

constexpr Color kRim{0.98f, 0.8f, 0.2f, 1.0f};  // gold: money
constexpr Color kSmallWin{0.3f, 0.75f, 0.95f, 1.0f};
constexpr Color kMediumWin{0.35f, 0.8f, 0.4f, 1.0f};
constexpr Color kBigWin{0.95f, 0.35f, 0.45f, 1.0f};
constexpr Color kHub{0.09f, 0.11f, 0.18f, 1.0f};
constexpr Color kPointerMark{0.95f, 0.95f, 1.0f, 1.0f};

// Matches on the exact name, so a multiplier added to kSegments gets the small win's colour until
// it has a case here.
Color SegmentColor(std::string_view name) {
  return name == "x5" ? kBigWin : name == "x2" ? kMediumWin : kSmallWin;
}

SceneObject& AddWheel(World& world, SceneObject& root) {
  SceneObject& wheel =
      AddImage(world, "Wheel", root, At({0.5f, 0.5f}, kWheelCentre, Vec2(kWheelDiameter)), "circle",
               kRim)
          .Owner();
  // 360 / 8 = 45 degrees per segment, so changing the number of names respaces the ring but does
  // not resize the segments.
  const float step = 360.0f / static_cast<float>(kSegments.size());
  for (std::size_t i = 0; i < kSegments.size(); ++i) {
    // Segment 0 at the top, the others counterclockwise from it.
    const float degrees = step * static_cast<float>(i);
    // Cosine and sine measure from the right, so 90 degrees are added to start at the top. Segment
    // 0 lands at (0, 228), segment 2 at (-228, 0) and segment 4, the "x5", at the bottom, opposite
    // the pointer before the wheel turns.
    const float radians = glm::radians(90.0f + degrees);
    const Vec2 place{kRingRadius * std::cos(radians), kRingRadius * std::sin(radians)};
    SceneObject& segment =
        AddImage(world, kSegments[i], wheel, At({0.5f, 0.5f}, place, kSegmentSize), "panel",
                 SegmentColor(kSegments[i]))
            .Owner();
    // Turning the segment by its own angle keeps its short side along the radius, for the image,
    // the label and the collider alike.
    segment.transform.SetLocalEuler({0.0f, 0.0f, degrees});
    segment.AddComponent<platform::ScreenBoxCollider>(
        platform::ScreenBoxCollider::Def{.size = kSegmentSize});
    AddLabel(world, "Label", segment, Stretched(), kSegments[i], 54.0f);
  }
  // The hub, inside the ring of segments.
  SceneObject& hub =
      AddImage(world, "Hub", wheel, At(kCentre, {0, 0}, Vec2(236.0f)), "circle", kHub).Owner();
  AddIcon(world, "Star", hub, At(kCentre, {0, 0}, Vec2(140.0f)), "star", kRim);
  return wheel;
}

}  // namespace

constexpr int kClaimCoins = 6;

SpinWheelPanel BuildSpinWheelPanel(World& world, SceneObject& parent) {
  // A world that already has the system keeps it, so building a second panel does not add another.
  if (world.FindService<platform::ScreenContacts>() == nullptr) {
    world.AddSystem<platform::ScreenContacts>();
  }
  SceneObject& root = AddRect(world, "SpinWheel", parent, Stretched());
  SceneObject& wheel = AddWheel(world, root);

  // Fixed over the top of the wheel, drawn over it and pointing down into the ring; its
  // collider reaches down to the segments.
  SceneObject& pointer =
      AddIcon(world, "Pointer", root,
              At(kCentre, {kWheelCentre.x, kWheelCentre.y + kPointerMarkHeight}, Vec2(200.0f)),
              "arrow_drop_down", kPointerMark)
          .Owner();
  auto& handle = pointer.AddComponent<Tools::SpinWheel::Handle>();
  // The mark sits 312 above the wheel's centre, so an offset of 228 - 312 = -84 puts the collider
  // on the ring's radius, in the middle of the topmost segment.
  pointer.AddComponent<platform::ScreenCircleCollider>(
      platform::ScreenCircleCollider::Def{.offset = {0.0f, kRingRadius - kPointerMarkHeight},
                                          .radius = kPointerRadius,
                                          .trigger = true});

  // The bonus beside its coin, with room for the longest amount, "+2147483647".
  SceneObject& bonus =
      AddImage(world, "Bonus", root, At(kCentre, {0, -420}, {520, 96}), "panel", kTile).Owner();
  AddIcon(world, "Coin", bonus, At(kLeft, {58, 0}, Vec2(70.0f)), "monetization_on", kRim);
  // The left edge at 105 plus half the width of 400; the text runs to 505 inside a panel of 520
  // and starts clear of the coin, which ends at 93.
  platform::TextLabel& moneyText =
      AddLabel(world, "BonusText", bonus, At(kLeft, {105 + 200, 0}, {400, 96}), "+0", 56.0f, kRim);
  platform::Button& claim = AddButton(
      world, "ClaimButton", root, At(kCentre, {0, -570}, {600, 150}), "button", kHelps, "", 0.0f);
  AddIcon(world, "Icon", claim.Owner(), At(kLeft, {80, 0}, Vec2(84.0f)), "redeem");
  // Has to exist before the search for infoText below, which looks for a label among the claim
  // button's descendants.
  AddLabel(world, "Caption", claim.Owner(), At(kCentre, {40, 0}, {440, 150}), "Claim 1x", 64.0f);
  platform::Button& refuse =
      AddButton(world, "RefuseButton", root, At(kCentre, {0, -720}, {420, 96}), "button", kQuiet,
                "NO THANKS", 40.0f);

  auto& spinWheel = root.AddComponent<Tools::SpinWheel::SpinWheel>();
  spinWheel.wheel = wheel.FindComponent<platform::ScreenRect>();
  spinWheel.handle = handle;
  // The panel may be built inside a hidden success panel.
  spinWheel.infoText = claim.Owner().FindComponentInDescendants<platform::TextLabel>(
      platform::Search::IncludeInactive);
  spinWheel.moneyText = moneyText;
  auto& bonusClaim = root.AddComponent<BonusClaim>();
  bonusClaim.wheel = spinWheel;
  bonusClaim.claim = claim;
  bonusClaim.refuse = refuse;
  // The result is dereferenced unchecked, so the name must stay the same as the one given to the
  // bonus's coin above.
  bonusClaim.from = *bonus.FindChild("Coin");
  // The flying coins are made in advance and hidden. Being the root's last children, they draw
  // over the rest of the panel, and with raycastTarget off they do not block the buttons they
  // pass.
  for (int i = 0; i < kClaimCoins; ++i) {
    platform::UiImage& coin = AddIcon(world, "ClaimCoin", root, At(kCentre, {0, 0}, Vec2(76.0f)),
                                      "monetization_on", kRim);
    coin.raycastTarget = false;
    coin.Owner().SetActive(false);
    bonusClaim.coins.emplace_back(coin);
  }
  claim.onClick.Listen(bonusClaim, [&bonusClaim] { bonusClaim.Claim(); });
  refuse.onClick.Listen(spinWheel, [&spinWheel] { spinWheel.RefuseOffer(); });
  return {root, spinWheel, handle, claim, refuse, bonusClaim};
}

}  // namespace Korvane::Content
