// A trigger gate that counts what passes through it: five balls roll toward the camera, three
// through the gate and two beside it. The gate hears a begin and an end moment for each ball
// that passes through, and none for those beside it.
#include <cstdio>
#include <string>

#include "examples/picture/ExamplePicture.h"
#include "examples/picture/ExampleScene.h"
#include "platform/core/Component.h"
#include "platform/core/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/WorldText.h"
#include "platform/tween/TweenEngine.h"

namespace {

using namespace platform;

// Counts the trigger contacts of its object and shows them on a label.
class ContactCounter : public Component {
 public:
  explicit ContactCounter(WorldText& label) : label_(label) {}

  int began = 0;
  int ended = 0;

  void OnTriggerBegin(Collider& /*other*/) override {
    ++began;
    Show();
  }
  void OnTriggerEnd(Collider& /*other*/) override {
    ++ended;
    Show();
  }

 private:
  void Show() { label_.text = std::to_string(began) + " in, " + std::to_string(ended) + " out"; }

  WorldText& label_;
};

}  // namespace

int main(int argc, char** argv) {
  World world;
  world.AddSystem<PhysicsWorld>();
  TweenEngine& tweens = world.AddSystem<TweenEngine>();
  examples::AddCameraAndGround(world);

  SceneObject& gate = examples::AddShape(world, "gate", MeshKind::Box, {0.0f, 1.0f, 2.0f},
                                         {3.0f, 2.0f, 0.3f}, {0.2f, 0.75f, 0.35f, 1.0f});
  gate.AddComponent<BoxCollider>(BoxCollider::Def{.trigger = true});
  SceneObject& sign = world.CreateObject("sign");
  sign.transform.SetPosition({0.0f, 2.6f, 2.0f});
  WorldText& label = sign.AddComponent<WorldText>("0 in, 0 out");
  label.lineHeight = 0.6f;
  ContactCounter& counter = gate.AddComponent<ContactCounter>(label);

  // Each ball rolls 9 units toward the camera in 1.5 s, a fifth of a second after the one
  // before; the outer two pass the gate's sides at a distance.
  const float lanes[] = {-2.7f, -1.0f, 0.0f, 1.0f, 2.7f};
  float delay = 0.0f;
  for (const float x : lanes) {
    SceneObject& ball = examples::AddShape(world, "ball", MeshKind::Sphere, {x, 0.3f, 6.0f},
                                           Vec3(0.6f), {0.95f, 0.85f, 0.2f, 1.0f});
    ball.AddComponent<SphereCollider>();
    ball.AddComponent<RigidBody>(RigidBody::Def{.kinematic = true});
    tweens.MoveLocalAxis(ball, Axis::Z, -3.0f,
                         {.duration = 1.5f, .delay = delay, .ease = Ease::Linear});
    delay += 0.2f;
  }

  for (int frame = 0; frame < 150; ++frame) {  // 2.5 s at 60 frames a second
    world.RunFrame(1.0f / 60.0f);
  }
  std::printf("5 balls rolled past the gate: %d went in and %d came out\n", counter.began,
              counter.ended);
  std::printf("the gate's label reads \"%s\"\n", label.text.c_str());
  if (counter.began != 3 || counter.ended != 3) {
    return 1;
  }
  const std::filesystem::path picture = examples::PictureFile(argc, argv);
  return picture.empty() || examples::WritePicture(world, picture) ? 0 : 1;
}
