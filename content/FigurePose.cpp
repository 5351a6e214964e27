/*
 * Turns the animator's clip name, progress and recoil into a pose and lays it over the figure's
 * resting transforms. The clip functions keep no state and return offsets from rest, so a part
 * they leave out stays where it was placed. FigurePoser reads the rest once at start and adds each
 * frame's offsets to that, not to the previous frame's result, so the figure does not drift.
 */
#include "content/FigurePose.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "content/FigureClips.h"

namespace Korvane::Content {

namespace {

using platform::Vec3;

constexpr float kTurn = 2.0f * std::numbers::pi_v<float>;

// --- the run: legs and the free arm swing opposite each other, the body leans into the run
// and bobs at every step
constexpr float kLegSwing = 40.0f;
constexpr float kArmSwing = 35.0f;
constexpr float kGunArmBob = 4.0f;
constexpr float kRunLean = 8.0f;
constexpr float kRunBob = 0.06f;
// --- standing: a slow breath
constexpr float kBreath = 0.015f;
// --- the stumble: thrown back and sideways, arms flung out, knees giving
constexpr float kStumblePitch = -25.0f;
constexpr float kStumbleRoll = 10.0f;
constexpr float kStumbleArmsOut = 55.0f;
constexpr float kStumbleArmsUp = -50.0f;
constexpr float kStumbleDip = -0.12f;
// --- the cheer: a hop on every play, both arms up and waving, the head up
constexpr float kCheerHop = 0.22f;
constexpr float kCheerArmsUp = 160.0f;
constexpr float kCheerWave = 15.0f;
constexpr float kCheerTuck = -15.0f;
constexpr float kCheerLookUp = -12.0f;
// --- a shot: the gun arm kicks back and the body rocks back a little
constexpr float kRecoilArm = 18.0f;
constexpr float kRecoilLean = -6.0f;
constexpr float kRecoilPush = -0.03f;

// Wraps progress that counts whole plays: 2.25 gives 0.25. Rounding down rather than toward zero
// makes -0.25 wrap to 0.75.
float Fraction(float progress) {
  return progress - std::floor(progress);
}

// One play is a full stride of two steps. At 0.25 the left leg is at 40 degrees, the right at -40
// and the bob is 0; at 0 and 0.5 the legs pass each other and the body is at its highest, 0.06.
FigurePose Run(float progress) {
  const float swing = std::sin(kTurn * Fraction(progress));
  FigurePose pose;
  pose.leftLeg.euler.x = kLegSwing * swing;
  pose.rightLeg.euler.x = -kLegSwing * swing;
  pose.leftArm.euler.x = -kArmSwing * swing;
  pose.rightArm.euler.x = -kGunArmBob * swing;
  pose.body.euler.x = kRunLean;
  pose.body.shift.y = kRunBob * std::abs(std::cos(kTurn * Fraction(progress)));
  // The head rides on the body, so turning it back by 4 degrees leaves it with half of the 8
  // degree lean.
  pose.head.euler.x = -kRunLean * 0.5f;
  return pose;
}

FigurePose Idle(float progress) {
  FigurePose pose;
  pose.body.shift.y = kBreath * std::sin(kTurn * Fraction(progress));
  return pose;
}

FigurePose Stumble(float progress) {
  // Half a sine wave: 0 at the start, 1 halfway and 0 again at the end, so the clip begins and
  // ends at rest. Progress is clamped, not wrapped, because the clip plays once; going past 1
  // holds the rest pose instead of throwing the figure back again.
  const float k = std::sin(std::numbers::pi_v<float> * std::clamp(progress, 0.0f, 1.0f));
  FigurePose pose;
  pose.body.euler = {kStumblePitch * k, 0.0f, kStumbleRoll * k};
  pose.body.shift.y = kStumbleDip * k;
  pose.leftArm.euler = {kStumbleArmsUp * k, 0.0f, -kStumbleArmsOut * k};
  pose.rightArm.euler = {kStumbleArmsUp * k * 0.5f, 0.0f, kStumbleArmsOut * k * 0.6f};
  pose.leftLeg.euler.x = -30.0f * k;
  pose.rightLeg.euler.x = 20.0f * k;
  pose.head.euler.x = -kStumblePitch * 0.4f * k;
  return pose;
}

FigurePose Cheer(float progress) {
  // Half a wave per play never goes below zero, so the hop leaves the ground and lands without
  // sinking into it. The arms use a whole wave and swing between 145 and 175 degrees, mirrored
  // left and right.
  const float hop = std::sin(std::numbers::pi_v<float> * Fraction(progress));
  const float wave = kCheerWave * std::sin(kTurn * Fraction(progress));
  FigurePose pose;
  pose.body.shift.y = kCheerHop * hop;
  pose.leftArm.euler.z = -kCheerArmsUp + wave;
  pose.rightArm.euler.z = kCheerArmsUp - wave;
  pose.leftLeg.euler.x = kCheerTuck * hop;
  pose.rightLeg.euler.x = kCheerTuck * hop;
  pose.head.euler.x = kCheerLookUp;
  return pose;
}

// Adds to the clip's own pose, so the stride goes on under the kick. At a recoil of 0.5 the
// running lean of 8 degrees drops to 5.
void AddRecoil(FigurePose& pose, float recoil) {
  const float r = std::clamp(recoil, 0.0f, 1.0f);
  pose.rightArm.euler.x += kRecoilArm * r;
  pose.body.euler.x += kRecoilLean * r;
  pose.body.shift.z += kRecoilPush * r;
}

}  // namespace

FigurePose PoseAt(std::string_view clip, float progress, float recoil) {
  // A clock that is not a number (bad content upstream) shows the figure standing.
  if (!std::isfinite(progress)) {
    progress = 0.0f;
  }
  // Clamping lets a NaN through, so it has to be caught here before it reaches the transforms.
  if (!std::isfinite(recoil)) {
    recoil = 0.0f;
  }
  if (clip == FigureClips::kRun) {
    FigurePose pose = Run(progress);
    AddRecoil(pose, recoil);
    return pose;
  }
  if (clip == FigureClips::kIdle) {
    FigurePose pose = Idle(progress);
    AddRecoil(pose, recoil);
    return pose;
  }
  if (clip == FigureClips::kStumble) {
    return Stumble(progress);
  }
  if (clip == FigureClips::kCheer) {
    return Cheer(progress);
  }
  return {};
}

// Has to run before the first Place, or an already bent pose would be taken for the rest. A part
// that is not set gets a zero rest, and Place skips it.
void FigurePoser::OnStart() {
  const auto rest = [](const platform::Ref<platform::SceneObject>& part) {
    const platform::SceneObject* object = part.Get();
    return object == nullptr
               ? Rest{}
               : Rest{object->transform.LocalPosition(), object->transform.LocalEuler()};
  };
  bodyRest_ = rest(body);
  headRest_ = rest(head);
  leftArmRest_ = rest(leftArm);
  rightArmRest_ = rest(rightArm);
  leftLegRest_ = rest(leftLeg);
  rightLegRest_ = rest(rightLeg);
}

void FigurePoser::Place(const platform::Ref<platform::SceneObject>& part, const Rest& rest,
                        const PartPose& pose) {
  platform::SceneObject* object = part.Get();
  if (object == nullptr) {
    return;
  }
  object->transform.SetLocalPosition(rest.position + pose.shift);
  // Angles are added axis by axis, not combined as rotations, so the offsets turn purely about a
  // part's own axes only if its rest is unturned.
  object->transform.SetLocalEuler(rest.euler + pose.euler);
}

void FigurePoser::OnLateFrame() {
  const platform::CharacterAnimator* clips = animator.Get();
  if (clips == nullptr) {
    return;
  }
  const FigurePose pose =
      PoseAt(clips->CurrentState(), clips->ClipProgress(), clips->Number(FigureClips::kRecoil));
  Place(body, bodyRest_, pose.body);
  Place(head, headRest_, pose.head);
  Place(leftArm, leftArmRest_, pose.leftArm);
  Place(rightArm, rightArmRest_, pose.rightArm);
  Place(leftLeg, leftLegRest_, pose.leftLeg);
  Place(rightLeg, rightLegRest_, pose.rightLeg);
}

}  // namespace Korvane::Content
