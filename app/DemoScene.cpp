/*
 * Registers a scene named "Demo" together with the function that builds it; Install creates no
 * objects itself. The builder places the camera, the shapes along the z axis, a label and a
 * particle effect, and finishes with the HUD. Positions are plain numbers that depend on one
 * another, so moving one object often means moving its neighbour too. HUD objects are nested, and
 * each parent has to be created before its children.
 */
#include "app/DemoScene.h"

#include <memory>

#include "platform/core/World.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/WorldText.h"
#include "platform/ui/Button.h"
#include "platform/ui/ScreenRect.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UiCanvas.h"
#include "platform/ui/UiImage.h"

namespace app {

namespace {

using platform::Color;
using platform::MeshKind;
using platform::Vec3;

void AddShape(platform::World& world, const char* name, MeshKind kind, Vec3 position, Vec3 scale,
              Color color) {
  platform::SceneObject& object = world.CreateObject(name);
  object.transform.SetLocalPosition(position);
  // Each call makes its own material, so a change to one shape's material leaves the others alone,
  // even where two shapes share a name, as the rails do.
  object.transform.SetLocalScale(scale);
  object.AddComponent<platform::MeshRenderer>(kind).SetSharedMaterials(
      {std::make_shared<platform::Material>(name, color)});
}

platform::SceneObject& AddUi(platform::World& world, const char* name,
                             platform::SceneObject& parent, const platform::RectLayout& layout) {
  platform::SceneObject& object = world.CreateObject(name, &parent);
  object.AddComponent<platform::ScreenRect>(layout);
  return object;
}

// Offsets are negative from an anchor at 1 and positive from an anchor at 0, so both lead inwards,
// and each item keeps its distance from its edge when the canvas changes shape.
void BuildHud(platform::World& world) {
  platform::SceneObject& canvas = world.CreateObject("Canvas");
  platform::UiCanvas::AddTo(canvas);
  AddUi(world, "Level Text", canvas,
        {.anchorMin = {0.5f, 1.0f},
         .anchorMax = {0.5f, 1.0f},
         .anchoredPosition = {0.0f, -140.0f},
         .sizeDelta = {600.0f, 120.0f}})
      .AddComponent<platform::TextLabel>("Level 1")
      .fontSize = 90.0f;
  platform::SceneObject& bar = AddUi(world, "Progress", canvas,
                                     {.anchorMin = {0.5f, 1.0f},
                                      .anchorMax = {0.5f, 1.0f},
                                      .anchoredPosition = {0.0f, -240.0f},
                                      .sizeDelta = {640.0f, 36.0f}});
  bar.AddComponent<platform::UiImage>("Rounded").color = {0.0f, 0.0f, 0.0f, 0.35f};
  // With anchors from 0 to 1 the fill spans its parent, and sizeDelta is the difference from the
  // parent's size: -8 makes it 632 x 28 inside the 640 x 36 bar, so a rim of the bar stays
  // visible. The fill amount of 0.6 then shows about 379 of those 632 units.
  auto& fill =
      AddUi(world, "Fill", bar,
            {.anchorMin = {0.0f, 0.0f}, .anchorMax = {1.0f, 1.0f}, .sizeDelta = {-8.0f, -8.0f}})
          .AddComponent<platform::UiImage>("Rounded");
  fill.color = {0.35f, 0.85f, 0.4f, 1.0f};
  fill.fillMethod = platform::FillMethod::Horizontal;
  fill.SetFillAmount(0.6f);
  platform::SceneObject& button = AddUi(world, "Play", canvas,
                                        {.anchorMin = {0.5f, 0.0f},
                                         .anchorMax = {0.5f, 0.0f},
                                         .anchoredPosition = {0.0f, 260.0f},
                                         .sizeDelta = {520.0f, 150.0f}});
  button.AddComponent<platform::UiImage>("Rounded").color = {0.98f, 0.62f, 0.15f, 1.0f};
  button.AddComponent<platform::Button>();
  // Stretched over the button with no difference in size, so the label follows when the button is
  // resized.
  AddUi(world, "Label", button,
        {.anchorMin = {0.0f, 0.0f}, .anchorMax = {1.0f, 1.0f}, .sizeDelta = {0.0f, 0.0f}})
      .AddComponent<platform::TextLabel>("TAP TO PLAY")
      .fontSize = 64.0f;
  auto& coin = AddUi(world, "Coin", canvas,
                     {.anchorMin = {0.0f, 1.0f},
                      .anchorMax = {0.0f, 1.0f},
                      .anchoredPosition = {90.0f, -140.0f},
                      .sizeDelta = {90.0f, 90.0f}})
                   .AddComponent<platform::UiImage>("Circle");
  coin.color = {1.0f, 0.82f, 0.2f, 1.0f};
  coin.fillMethod = platform::FillMethod::Radial;
  // Three quarters of a radial fill: 270 of the circle's 360 degrees.
  coin.SetFillAmount(0.75f);
}

void Build(platform::World& world) {
  platform::SceneObject& cameraObject = world.CreateObject("Main Camera");
  cameraObject.transform.SetLocalPosition({0.0f, 6.0f, -9.0f});
  // From a height of 6, a downward tilt of 22 degrees meets the ground about 15 units ahead, near
  // z = 6, between the runner and the gates.
  cameraObject.transform.SetLocalEuler({22.0f, 0.0f, 0.0f});
  // The rails end at z = 90, which is 99 units ahead of the camera at -9, so 120 keeps the whole
  // track in view.
  cameraObject.AddComponent<platform::Camera>().farClip = 120.0f;

  AddShape(world, "Track", MeshKind::Plane, {0.0f, 0.0f, 40.0f}, {6.0f, 1.0f, 100.0f},
           {0.93f, 0.78f, 0.55f, 1.0f});
  // A rail 0.4 wide centred at 3.2 has its inner face at 3.0, exactly the edge of the track, which
  // is 6 wide. Its centre at half its height rests it on the ground.
  for (const float side : {-3.2f, 3.2f}) {
    AddShape(world, "Rail", MeshKind::Box, {side, 0.25f, 40.0f}, {0.4f, 0.5f, 100.0f},
             {0.35f, 0.55f, 0.85f, 1.0f});
  }
  AddShape(world, "Runner", MeshKind::Capsule, {0.0f, 1.0f, 0.0f}, {0.8f, 0.5f, 0.8f},
           {0.95f, 0.35f, 0.3f, 1.0f});
  AddShape(world, "Head", MeshKind::Sphere, {0.0f, 2.2f, 0.0f}, Vec3(0.6f),
           {0.98f, 0.8f, 0.65f, 1.0f});
  // The left gate covers x from -2.7 to -0.1 and the right one mirrors it, leaving a gap of 0.2 in
  // the middle. The alpha of 0.7 lets the track behind show through.
  AddShape(world, "Gate Left", MeshKind::Box, {-1.4f, 1.2f, 12.0f}, {2.6f, 2.4f, 0.3f},
           {0.3f, 0.85f, 0.4f, 0.7f});
  AddShape(world, "Gate Right", MeshKind::Box, {1.4f, 1.2f, 12.0f}, {2.6f, 2.4f, 0.3f},
           {0.9f, 0.3f, 0.35f, 0.7f});
  AddShape(world, "Ring", MeshKind::Ring, {0.0f, 1.6f, 22.0f}, Vec3(3.0f),
           {1.0f, 0.8f, 0.2f, 1.0f});
  AddShape(world, "Pillar", MeshKind::Cylinder, {-2.0f, 1.0f, 30.0f}, {0.8f, 2.0f, 0.8f},
           {0.7f, 0.7f, 0.75f, 1.0f});
  AddShape(world, "Pillar", MeshKind::Cylinder, {2.0f, 1.0f, 34.0f}, {0.8f, 2.0f, 0.8f},
           {0.7f, 0.7f, 0.75f, 1.0f});

  platform::SceneObject& label = world.CreateObject("Gate Label");
  // The gate is 0.3 thick around z = 12, so its near face is at 11.85. The text sits 0.05 in front
  // of that; at the gate's own z it would be inside the box.
  label.transform.SetLocalPosition({-1.4f, 1.2f, 11.8f});
  label.AddComponent<platform::WorldText>("+2").lineHeight = 1.0f;

  platform::SceneObject& sparks = world.CreateObject("Sparks");
  // The ring's centre; the two positions have to be changed together.
  sparks.transform.SetLocalPosition({0.0f, 1.6f, 22.0f});
  // The cap of 80 is two seconds of output at 40 a second, so particles that live longer than that
  // would run into it. The end colour's zero alpha fades them out.
  platform::ParticleSettings settings{.looping = true,
                                      .ratePerSecond = 40.0f,
                                      .maxParticles = 80,
                                      .speedMin = 1.5f,
                                      .speedMax = 3.0f,
                                      .spreadDegrees = 60.0f,
                                      .startSize = 0.35f,
                                      .startColor = {1.0f, 0.9f, 0.4f, 1.0f},
                                      .endColor = {1.0f, 0.4f, 0.1f, 0.0f}};
  sparks.AddComponent<platform::ParticleSystem>(settings);
  BuildHud(world);
}

}  // namespace

void DemoScene::Install(platform::World& world) {
  world.Scenes().Add("Demo", Build);
}

}  // namespace app
