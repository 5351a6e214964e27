// A pool that recycles: a launcher fires a shot every 10 frames, and each shot flies for 30
// frames and goes back to the pool. Twelve shots fly, but the pool makes only three copies of
// the template: the ones back in the pool are handed out again.
#include <cstdio>

#include "examples/picture/ExamplePicture.h"
#include "examples/picture/ExampleScene.h"
#include "platform/core/Component.h"
#include "platform/core/Template.h"
#include "platform/core/World.h"
#include "platform/pool/ObjectPool.h"
#include "platform/render/MeshRenderer.h"

namespace {

using namespace platform;

// A pooled shot: flies to the right and goes back to its pool after a fixed number of frames.
class Shot : public Component {
 public:
  static constexpr int kLifeFrames = 30;

  int flights = 0;

  void OnSpawned() override {
    age_ = 0;
    ++flights;
  }
  void OnFrame() override {
    Transform& transform = Owner().transform;
    transform.SetLocalPosition(transform.LocalPosition() + Vec3(0.2f, 0.0f, 0.0f));
    if (++age_ == kLifeFrames) {
      GetWorld().FindService<ObjectPool>()->Return(Owner());
    }
  }

 private:
  int age_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
  World world;
  ObjectPool& pool = world.AddSystem<ObjectPool>(world);
  examples::AddCameraAndGround(world);
  const std::shared_ptr<Material> paint = examples::Colored({0.2f, 0.55f, 0.95f, 1.0f});
  const TemplateRef shot = MakeTemplate("Shot", [paint](World& w) -> SceneObject& {
    SceneObject& root = w.CreateObject("Shot");
    root.transform.SetLocalScale(Vec3(0.8f));
    root.AddComponent<MeshRenderer>(MeshKind::Sphere).SetSharedMaterials({paint});
    root.AddComponent<Shot>();
    return root;
  });

  constexpr int kFrames = 120;  // 2 s at 60 frames a second
  int fired = 0;
  for (int frame = 0; frame < kFrames; ++frame) {
    if (frame % 10 == 0) {
      pool.Spawn(shot, {-3.0f, 0.4f, 0.0f}, kIdentityRotation);
      ++fired;
    }
    world.RunFrame(1.0f / 60.0f);
  }
  const PoolCounts counts = pool.Counts(shot);
  std::printf("%d shots fired; the pool made %d copies of the template\n", fired, counts.created);
  std::printf("%d in flight, %d waiting in the pool\n", counts.out, counts.idle);
  if (fired != 12 || counts.created != 3 || counts.out + counts.idle != counts.created) {
    return 1;
  }
  const std::filesystem::path picture = examples::PictureFile(argc, argv);
  return picture.empty() || examples::WritePicture(world, picture) ? 0 : 1;
}
