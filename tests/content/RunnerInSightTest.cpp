#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "foundation/TransformPlus.h"
#include "level_objects/WideTunnel.h"
#include "main/PreferenceKeys.h"
#include "platform/render/Camera.h"
#include "platform/render/CameraDirector.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ViewFrustum.h"
#include "tests/content/PlayedGame.h"

namespace Korvane::Content {
namespace {

using platform::Bounds;
using platform::Vec3;
using testing::PlayedGame;

// Whether the segment from `from` to `to` passes through the box (the slab test).
bool SegmentMeetsBox(Vec3 from, Vec3 to, const Bounds& box) {
  const Vec3 low = box.Min();
  const Vec3 high = box.Max();
  float enter = 0.0f;
  float leave = 1.0f;
  for (int axis = 0; axis < 3; ++axis) {
    const float start = from[axis];
    const float span = to[axis] - start;
    if (span == 0.0f) {
      if (start < low[axis] || start > high[axis]) {
        return false;
      }
      continue;
    }
    float t0 = (low[axis] - start) / span;
    float t1 = (high[axis] - start) / span;
    if (t0 > t1) {
      std::swap(t0, t1);
    }
    enter = std::max(enter, t0);
    leave = std::min(leave, t1);
    if (enter > leave) {
      return false;
    }
  }
  return true;
}

bool IsUnder(const platform::SceneObject& object, const platform::SceneObject& root) {
  for (const platform::Transform* t = &object.transform; t != nullptr; t = t->Parent()) {
    if (&t->Owner() == &root) {
      return true;
    }
  }
  return false;
}

// The game played with the finger holding the runner at one edge of the road, then the other,
// switching every few seconds (inside a wide tunnel: at one end of its turn, then the other),
// and a look from the main camera after every frame.
struct EdgeRun : PlayedGame {
  static constexpr float kEdgeSeconds = 3.0f;
  static constexpr float kMostPixels = 40.0f;
  // Points on the runner's body the camera must see: its middle and its shoulders.
  static constexpr std::array<float, 2> kLookHeights{1.0f, 1.7f};
  static constexpr float kMeshReach = 6.0f;
  // The scene's meshes and tunnels, looked up again this often: what a level makes on the way
  // (a plank knocked off a gate) is in the list within a fraction of a second.
  static constexpr int kLookupFrames = 15;

  std::string fault;
  std::vector<platform::Ref<platform::MeshRenderer>> meshes;
  std::vector<platform::Ref<WideTunnel>> tunnels;
  int sinceLookup = kLookupFrames;

  void LookUp() {
    if (++sinceLookup < kLookupFrames) {
      return;
    }
    sinceLookup = 0;
    meshes.clear();
    for (platform::MeshRenderer* mesh : world.FindComponentsInScene<platform::MeshRenderer>()) {
      meshes.emplace_back(mesh);
    }
    tunnels.clear();
    for (WideTunnel* tunnel : world.FindComponentsInScene<WideTunnel>()) {
      tunnels.emplace_back(tunnel);
    }
  }

  // Pixels this frame toward the current edge.
  float Drag(bool right) {
    const PlayerController::PlayerControllerSM& player = Player();
    const float direction = right ? 1.0f : -1.0f;
    if (player.CurrentStateName() != "Move") {
      return direction * kMostPixels;
    }
    const float edge = right ? player.initMaxSwipeClamp : player.initMinSwipeClamp;
    const float x = player.Owner().transform.LocalPosition().x;
    const float unitsPerPixel = PlayerController::SteeringUnitsPerPixel(world, player.sensivity);
    return std::clamp((edge - x) / unitsPerPixel, -kMostPixels, kMostPixels);
  }

  // What is wrong with this frame as the camera shows it, if anything.
  std::optional<std::string> Look() {
    const auto* director = world.FindService<platform::CameraDirector>();
    const platform::Camera* camera = director != nullptr ? director->MainCamera() : nullptr;
    if (camera == nullptr) {
      return "no main camera";
    }
    const PlayerController::PlayerControllerSM& player = Player();
    const platform::SceneObject& runner = player.Owner();
    const Vec3 feet = runner.transform.Position();
    const Vec3 eye = camera->Owner().transform.Position();
    const platform::ViewFrustum view(camera->ProjectionMatrix() * camera->ViewMatrix());
    if (!view.MayShow(Bounds{feet + Vec3{0.0f, 1.0f, 0.0f}, Vec3(0.2f)})) {
      return "the runner is out of the camera's view";
    }
    const WideTunnel* inside = player.wildTunnel.Get();
    LookUp();
    for (const auto& entry : tunnels) {
      const WideTunnel* tunnel = entry.Get();
      if (tunnel == nullptr) {
        continue;
      }
      const platform::SceneObject* mouth =
          tunnel->materialTunnelPiece.empty() ? nullptr : tunnel->materialTunnelPiece[0].Get();
      if (tunnel != inside && mouth != nullptr && player.CurrentStateName() == "Move" &&
          Extentions::TransformPlus::GetBounds<platform::MeshRenderer>(*mouth).Contains(
              feet + Vec3{0.0f, 1.0f, 0.0f})) {
        return "the runner is in the wall of a wide tunnel it has not entered";
      }
    }
    for (const auto& entry : meshes) {
      const platform::MeshRenderer* mesh = entry.Get();
      if (mesh == nullptr) {
        continue;
      }
      // A mesh's box lies around its object: one whose object is ahead of the runner is not
      // passed, and the road's, the longest, reaches 5 behind its object.
      const float z = mesh->Owner().transform.Position().z;
      if (z > feet.z || z < eye.z - kMeshReach || !mesh->IsRunning() ||
          IsUnder(mesh->Owner(), runner) ||
          (inside != nullptr && IsUnder(mesh->Owner(), inside->Owner()))) {
        continue;
      }
      const Bounds box = mesh->WorldBounds();
      if (!(box.Max().z < feet.z)) {
        continue;  // not passed yet
      }
      for (const float height : kLookHeights) {
        if (SegmentMeetsBox(eye, feet + Vec3{0.0f, height, 0.0f}, box)) {
          const platform::SceneObject* piece = &mesh->Owner();
          while (piece->transform.Parent() != nullptr &&
                 piece->transform.Parent()->Owner().name != "Level") {
            piece = &piece->transform.Parent()->Owner();
          }
          return "'" + mesh->Owner().name + "' of '" + piece->name +
                 "', passed, stands between the camera and the runner";
        }
      }
    }
    return std::nullopt;
  }

  // From the tap to the stop; false with `fault` set at the first frame that shows one.
  bool Play(int level, bool startRight) {
    if (!Tap("StartScreen")) {
      fault = "no start screen";
      return false;
    }
    platform::Vec2 finger{540.0f, 600.0f};
    touch->PressFinger(kSteeringFinger, finger);
    const double started = world.Time().gameTime;
    for (int frame = 0; Player().CurrentStateName() != "Stop"; ++frame) {
      const double seconds = world.Time().gameTime - started;
      if (seconds > kLongestRun) {
        fault = "the run did not stop in time";
        return false;
      }
      const bool right = (static_cast<int>(seconds / kEdgeSeconds) % 2 == 0) == startRight;
      finger.x += Drag(right);
      touch->MoveFinger(kSteeringFinger, finger);
      world.Step();
      if (const std::optional<std::string> wrong = Look()) {
        std::ostringstream where;
        where << "level " << level << ", frame " << frame << " (" << Player().CurrentStateName()
              << ", runner at " << Player().Owner().transform.Position().x << ", "
              << Player().Owner().transform.Position().z << "): " << *wrong;
        fault = where.str();
        return false;
      }
    }
    touch->LiftFinger(kSteeringFinger, finger);
    world.Step();
    return true;
  }
};

class RunnerInSight : public ::testing::TestWithParam<int> {};

// Every shipped level, run along both edges of the road (starting on the left, and again on
// the right, so each piece is met from either side): in every frame the runner is in the main
// camera's view, no piece it has passed stands between the camera and the runner, and it never
// runs into a wide tunnel's wall beside the way in.
TEST_P(RunnerInSight, AlongBothEdgesOfEveryShippedLevel) {
  const int shown = GetParam();
  for (const bool startRight : {false, true}) {
    EdgeRun game;
    game.store->SetInt(Main::PreferenceKeys::kLastLevel, shown - 1);
    game.Boot();
    EXPECT_TRUE(game.Play(shown, startRight))
        << (startRight ? "from the right: " : "from the left: ") << game.fault;
  }
}

INSTANTIATE_TEST_SUITE_P(Levels, RunnerInSight, ::testing::Range(1, 16),
                         [](const auto& test) { return "Level" + std::to_string(test.param); });

}  // namespace
}  // namespace Korvane::Content
