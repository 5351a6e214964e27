/*
 * Builds the set and the coloured shapes that examples place in their worlds. The ground goes
 * through the same shape helper as the examples' own objects, and each shape gets a newly made
 * material, so no two share one.
 */
#include "examples/picture/ExampleScene.h"

#include <utility>

#include "examples/picture/ExamplePicture.h"
#include "platform/render/Camera.h"
#include "platform/render/CameraDirector.h"
#include "platform/render/MeshRenderer.h"

namespace examples {

void AddCameraAndGround(platform::World& world) {
  // The same size WritePicture sets later, so frames run before the picture already use its
  // 360:640 shape.
  world.AddSystem<platform::CameraDirector>().SetScreenSize(
      {static_cast<float>(kPictureSize.width), static_cast<float>(kPictureSize.height)});
  platform::SceneObject& eye = world.CreateObject("camera");
  // Pitched 18 degrees down from height 4, the centre of the view meets y = 0 about 4 / tan 18° =
  // 12.3 units ahead, near z = 3.3.
  eye.transform.SetPositionAndRotation({0.0f, 4.0f, -9.0f},
                                       platform::RotationFromEuler({18.0f, 0.0f, 0.0f}));
  eye.AddComponent<platform::Camera>();
  AddShape(world, "ground", platform::MeshKind::Plane, {0.0f, 0.0f, 6.0f}, {40.0f, 1.0f, 40.0f},
           {0.62f, 0.64f, 0.66f, 1.0f});
}

std::shared_ptr<platform::Material> Colored(platform::Color color) {
  auto material = std::make_shared<platform::Material>();
  material->SetMainColor(color);
  return material;
}

platform::SceneObject& AddShape(platform::World& world, std::string name, platform::MeshKind mesh,
                                platform::Vec3 position, platform::Vec3 scale,
                                platform::Color color) {
  platform::SceneObject& object = world.CreateObject(std::move(name));
  object.transform.SetPosition(position);
  object.transform.SetLocalScale(scale);
  object.AddComponent<platform::MeshRenderer>(mesh).SetSharedMaterials({Colored(color)});
  return object;
}

}  // namespace examples
