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
constexpr Vec2 kWheelCentre{0.0f, -80.0f};
constexpr float kWheelDiameter = 500.0f;
constexpr float kRingRadius = 190.0f;
// Wide enough that neighbours meet at the pointer's radius, so it always reads a segment.
constexpr Vec2 kSegmentSize{150.0f, 90.0f};
constexpr float kPointerRadius = 10.0f;
constexpr float kPointerMarkHeight = kWheelDiameter * 0.5f + 12.0f;

constexpr Color kRim{0.98f, 0.8f, 0.2f, 1.0f};  // gold: money
constexpr Color kSmallWin{0.3f, 0.75f, 0.95f, 1.0f};
constexpr Color kMediumWin{0.35f, 0.8f, 0.4f, 1.0f};
constexpr Color kBigWin{0.95f, 0.35f, 0.45f, 1.0f};
constexpr Color kClaimFace{0.2f, 0.72f, 0.35f, 1.0f};  // green: it helps
constexpr Color kRefuseFace{0.55f, 0.55f, 0.6f, 1.0f};
constexpr Color kPointerMark{0.95f, 0.95f, 1.0f, 1.0f};

Color SegmentColor(std::string_view name) {
  return name == "x5" ? kBigWin : name == "x2" ? kMediumWin : kSmallWin;
}

SceneObject& AddWheel(World& world, SceneObject& root) {
  SceneObject& wheel =
      AddImage(world, "Wheel", root, At({0.5f, 0.5f}, kWheelCentre, Vec2(kWheelDiameter)), "circle",
               kRim)
          .Owner();
  const float step = 360.0f / static_cast<float>(kSegments.size());
  for (std::size_t i = 0; i < kSegments.size(); ++i) {
    // Segment 0 at the top, the others counterclockwise from it.
    const float degrees = step * static_cast<float>(i);
    const float radians = glm::radians(90.0f + degrees);
    const Vec2 place{kRingRadius * std::cos(radians), kRingRadius * std::sin(radians)};
    SceneObject& segment =
        AddImage(world, kSegments[i], wheel, At({0.5f, 0.5f}, place, kSegmentSize), "panel",
                 SegmentColor(kSegments[i]))
            .Owner();
    segment.transform.SetLocalEuler({0.0f, 0.0f, degrees});
    segment.AddComponent<platform::ScreenBoxCollider>(
        platform::ScreenBoxCollider::Def{.size = kSegmentSize});
    AddLabel(world, "Label", segment, Stretched(), kSegments[i], 48.0f);
  }
  return wheel;
}

}  // namespace

SpinWheelPanel BuildSpinWheelPanel(World& world, SceneObject& parent) {
  if (world.FindService<platform::ScreenContacts>() == nullptr) {
    world.AddSystem<platform::ScreenContacts>();
  }
  SceneObject& root = AddRect(world, "SpinWheel", parent, Stretched());
  SceneObject& wheel = AddWheel(world, root);

  // Fixed over the top of the wheel, drawn over it; its collider reaches down into the ring.
  SceneObject& pointer =
      AddImage(world, "Pointer", root,
               At({0.5f, 0.5f}, {kWheelCentre.x, kWheelCentre.y + kPointerMarkHeight}, Vec2(44.0f)),
               "dot", kPointerMark)
          .Owner();
  auto& handle = pointer.AddComponent<Tools::SpinWheel::Handle>();
  pointer.AddComponent<platform::ScreenCircleCollider>(
      platform::ScreenCircleCollider::Def{.offset = {0.0f, kRingRadius - kPointerMarkHeight},
                                          .radius = kPointerRadius,
                                          .trigger = true});

  SceneObject& bonus = AddRect(world, "Bonus", root, At({0.5f, 0.5f}, {0, -375}, {400, 90}));
  AddImage(world, "Coin", bonus, At({0.5f, 0.5f}, {-110, 0}, {70, 70}), "coin", kRim);
  platform::TextLabel& moneyText =
      AddLabel(world, "BonusText", bonus, At({0.5f, 0.5f}, {40, 0}, {260, 90}), "+0", 64.0f, kRim);
  platform::Button& claim =
      AddButton(world, "ClaimButton", root, At({0.5f, 0.5f}, {0, -495}, {520, 150}), "button",
                kClaimFace, "Claim 1x", 60.0f);
  platform::Button& refuse =
      AddButton(world, "RefuseButton", root, At({0.5f, 0.5f}, {0, -640}, {400, 90}), "button",
                kRefuseFace, "NO THANKS", 40.0f);

  auto& spinWheel = root.AddComponent<Tools::SpinWheel::SpinWheel>();
  spinWheel.wheel = wheel.FindComponent<platform::ScreenRect>();
  spinWheel.handle = handle;
  // The panel may be built inside a hidden success panel.
  spinWheel.infoText = claim.Owner().FindComponentInDescendants<platform::TextLabel>(
      platform::Search::IncludeInactive);
  spinWheel.moneyText = moneyText;
  claim.onClick.Listen(spinWheel, [&spinWheel] { spinWheel.ButtonHandler(); });
  refuse.onClick.Listen(spinWheel, [&spinWheel] { spinWheel.RefuseOffer(); });
  return {root, spinWheel, handle, claim, refuse};
}

}  // namespace Korvane::Content
