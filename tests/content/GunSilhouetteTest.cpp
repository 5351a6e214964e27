#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "content/WeaponTier.h"
#include "economy/FinishCapsule.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "tests/content/PlayedGame.h"

namespace Korvane::Content {
namespace {

using testing::PlayedGame;

constexpr int kFinishZ = 30;
// Far from the capsules the view is looked at every few frames (it moves about a twentieth of a
// unit a frame); in the last units before the finish line, where the gun comes nearest to
// covering them, at every frame.
constexpr int kFramesBetweenFarLooks = 6;
constexpr float kNearFinish = 8.0f;

// Track up to the finish area at kFinishZ: its capsules come into the run camera's view from
// the tap on.
std::string ShortLevel() {
  std::string track;
  for (int z = -20; z < kFinishZ; z += 10) {
    track += R"({"Object": "LevelPieces/Track", "RootTransfrom": {"LocalPosition": [0, 0, )" +
             std::to_string(z) + "]}},\n";
  }
  return R"({"levelObjects": [)" + track +
         R"({"Object": "LevelPieces/FinishArea", "RootTransfrom": {"LocalPosition": [0, 0, )" +
         std::to_string(kFinishZ) + R"(]},
   "ChildTransfrom": {"LocalPosition": [0, -0.09, 22], "LocalScale": [8, 0.2, 44]}}
]})";
}

// A rectangle of the screen in pixels.
struct ScreenBox {
  float left;
  float right;
  float bottom;
  float top;
  bool Overlaps(const ScreenBox& other) const {
    return left < other.right && other.left < right && bottom < other.top && other.bottom < top;
  }
};

// The screen rectangle a drawn part covers (the box around the corners of its shape's box,
// turned and scaled as the part is), or none when it is not drawn or not in front of the
// camera.
std::optional<ScreenBox> Silhouette(const platform::Camera& camera,
                                    const platform::MeshRenderer& part) {
  if (!part.IsEnabled()) {
    return std::nullopt;
  }
  const platform::Bounds shape = platform::UnitBounds(part.mesh);
  const platform::Mat4& toWorld = part.Owner().transform.LocalToWorld();
  std::optional<ScreenBox> box;
  for (int corner = 0; corner < 8; ++corner) {
    const platform::Vec3 local{(corner & 1) ? shape.Max().x : shape.Min().x,
                               (corner & 2) ? shape.Max().y : shape.Min().y,
                               (corner & 4) ? shape.Max().z : shape.Min().z};
    const platform::Vec3 seen =
        camera.WorldToScreen(platform::Vec3(toWorld * platform::Vec4(local, 1.0f)));
    if (seen.z <= 0.0f) {
      return std::nullopt;
    }
    if (!box) {
      box = ScreenBox{seen.x, seen.x, seen.y, seen.y};
    }
    box->left = std::min(box->left, seen.x);
    box->right = std::max(box->right, seen.x);
    box->bottom = std::min(box->bottom, seen.y);
    box->top = std::max(box->top, seen.y);
  }
  return box;
}

// Every drawn part under `object`, held so that a part gone since (a burst capsule's) is
// left out.
std::vector<platform::Ref<platform::MeshRenderer>> PartsUnder(const platform::SceneObject& object) {
  std::vector<platform::Ref<platform::MeshRenderer>> parts;
  for (platform::MeshRenderer* part :
       object.FindComponentsInDescendants<platform::MeshRenderer>()) {
    parts.emplace_back(part);
  }
  return parts;
}

// The rectangles of those of `parts` that are drawn in front of the camera.
std::vector<ScreenBox> Silhouettes(
    const platform::Camera& camera,
    const std::vector<platform::Ref<platform::MeshRenderer>>& parts) {
  std::vector<ScreenBox> boxes;
  for (const platform::Ref<platform::MeshRenderer>& held : parts) {
    const platform::MeshRenderer* part = held.Get();
    if (part == nullptr || !part->Owner().IsActiveInHierarchy()) {
      continue;
    }
    if (const std::optional<ScreenBox> box = Silhouette(camera, *part)) {
      boxes.push_back(*box);
    }
  }
  return boxes;
}

struct SilhouetteCase {
  int tier;
  float lane;  // the runner's x, held from the tap on
};

class GunSilhouette : public ::testing::TestWithParam<SilhouetteCase> {};

// Every tier's gun, as the run camera sees it from the tap to the finish line (where the
// finish camera takes over), stays clear of every capsule the shots are meant to break: the
// screen boxes around the gun's parts and around each capsule's parts never overlap.
TEST_P(GunSilhouette, NeverCoversAFinishCapsuleFromTheRunCamera) {
  const int tier = GetParam().tier;
  PlayedGame game;
  game.BootWithFirstLevel(ShortLevel());
  ASSERT_TRUE(game.Tap("StartScreen"));
  if (tier > 0) {
    ASSERT_TRUE(GiveXpUpToWeaponTier(tier));
  }
  PlayerController::PlayerControllerSM& player = PlayedGame::Player();
  const platform::Vec3 start = player.Owner().transform.LocalPosition();
  player.Owner().transform.SetLocalPosition({GetParam().lane, start.y, start.z});
  game.world.StepSeconds(1.2f);  // the bar fills and the new gun grows in
  ASSERT_EQ(player.weaponLevel, tier);
  const std::vector<platform::Ref<platform::MeshRenderer>> gunParts =
      PartsUnder(*player.currentWeapon);
  std::vector<platform::Ref<platform::MeshRenderer>> capsuleParts;
  for (const FinishCapsule* capsule : game.world.FindComponentsInScene<FinishCapsule>()) {
    for (const auto& part : PartsUnder(capsule->Owner())) {
      capsuleParts.push_back(part);
    }
  }
  ASSERT_FALSE(capsuleParts.empty());
  int framesSeen = 0;
  while (player.mainPlayerFollowCamera->IsActiveSelf()) {
    ASSERT_LT(framesSeen, 60 * 30) << "the runner never reached the finish line";
    const platform::Camera& camera = *platform::Camera::Main(game.world);
    const std::vector<ScreenBox> gun = Silhouettes(camera, gunParts);
    ASSERT_FALSE(gun.empty()) << "the gun is not on screen";
    for (const ScreenBox& target : Silhouettes(camera, capsuleParts)) {
      const bool covered = std::any_of(gun.begin(), gun.end(), [&target](const ScreenBox& part) {
        return part.Overlaps(target);
      });
      EXPECT_FALSE(covered) << "tier " << tier << " covers a capsule's part at screen x "
                            << target.left << " … " << target.right << ", y " << target.bottom
                            << " … " << target.top << ", with the runner at z "
                            << player.Owner().transform.Position().z;
    }
    if (::testing::Test::HasFailure()) {
      return;
    }
    const bool near =
        player.Owner().transform.Position().z > static_cast<float>(kFinishZ) - kNearFinish;
    const int frames = near ? 1 : kFramesBetweenFarLooks;
    game.world.Step(frames);
    framesSeen += frames;
  }
  EXPECT_GT(framesSeen, 60 * 5);
}

// Every tier in the middle, and in the lanes of the capsule columns either side of it, which
// the runner lines up with before the finish.
std::vector<SilhouetteCase> Cases() {
  std::vector<SilhouetteCase> cases;
  for (int tier = 0; tier <= kTopWeaponTier; ++tier) {
    for (const float lane : {-1.0f, 0.0f, 1.0f}) {
      cases.push_back({tier, lane});
    }
  }
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Tiers, GunSilhouette, ::testing::ValuesIn(Cases()), [](const auto& test) {
  const float lane = test.param.lane;
  return "Tier" + std::to_string(test.param.tier) +
         (lane < 0.0f   ? "Left"
          : lane > 0.0f ? "Right"
                        : "Middle");
});

}  // namespace
}  // namespace Korvane::Content
