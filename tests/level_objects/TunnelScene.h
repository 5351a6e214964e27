#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "level_objects/CollectableController.h"
#include "level_objects/CollectableParts.h"
#include "level_objects/GroundController.h"
#include "level_objects/WideTunnel.h"
#include "main/GameData.h"
#include "main/UIManager.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/pool/ObjectPool.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/WorldText.h"
#include "platform/testing/TestWorld.h"
#include "platform/tween/TweenEngine.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UiImage.h"
#include "player/PlayerControllerSM.h"

namespace Korvane::testing {

using platform::SceneObject;
using platform::Vec3;

// A test world (with its tweens, pools and physics), the HUD and game data in CORE, and a
// player controller that is the instance but never starts (so it stays out of the way).
struct TunnelWorld {
  platform::testing::TestWorld world;
  Main::GameData* data = nullptr;
  PlayerController::PlayerControllerSM* player = nullptr;

  TunnelWorld() {
    platform::World::BuildScope scope(world);
    world.CreateObject("HUD").AddComponent<Main::UIManager>();
    data = &world.CreateObject("Data").AddComponent<Main::GameData>();
    player = &world.CreateObject("Player").AddComponent<PlayerController::PlayerControllerSM>();
    player->SetEnabled(false);
    PlayerController::PlayerControllerSM::instance = player;
  }

  int Warnings(std::string_view fragment) {
    int count = 0;
    for (const auto& line : world.Log().Recent()) {
      count +=
          line.level == platform::LogLevel::Warning && line.text.find(fragment) != std::string::npos
              ? 1
              : 0;
    }
    return count;
  }
};

// A tunnel built as its template would be: `segments` segments of unit boxes, each in its own
// slot 0.5 apart (slot i is materialTunnelPiece i, with one more slot at the end), the first on
// and counted; a pivot template with an anchor child; four collectable-group templates named by
// colour, each with `groupSize` hidden collectables; gate, counter, bar, icon and level text.
// Set the tunnel's `Data` through `configure` (it runs before the tunnel starts), then the
// first frame starts it.
struct TunnelScene : TunnelWorld {
  static constexpr float kSlotSpacing = 0.5f;
  static constexpr std::array<const char*, 4> kColours{"Blue", "Yellow", "Orange", "Red"};

  WideTunnel* tunnel = nullptr;
  platform::BoxCollider* collider = nullptr;
  std::vector<SceneObject*> segments;
  std::vector<SceneObject*> slots;
  SceneObject* body = nullptr;
  SceneObject* gate = nullptr;
  platform::TemplateRef spark;

  template <class Configure>
  TunnelScene(int segmentCount, int groupSize, Configure configure) {
    spark = platform::MakeTemplate("Spark", [](platform::World& w) -> SceneObject& {
      SceneObject& object = w.CreateObject("Spark");
      object.AddComponent<platform::ParticleSystem>();
      return object;
    });
    {
      platform::World::BuildScope scope(world);
      Build(segmentCount, groupSize);
      configure(*tunnel);
    }
    world.Step();
  }
  TunnelScene(int segmentCount, int groupSize)
      : TunnelScene(segmentCount, groupSize, [](WideTunnel&) {}) {}

  CollectableController& Group(std::size_t i) const { return *tunnel->collectables.at(i).Get(); }
  // The colour of a placed group, by its template's name.
  std::string GroupColour(std::size_t i) const {
    const std::string& name = Group(i).Owner().name;
    return name.substr(0, name.find('('));
  }

 private:
  void Build(int segmentCount, int groupSize) {
    SceneObject& root = world.CreateObject("WideTunnel");
    root.tag = "Tunnel";
    root.transform.SetPosition({0.0f, 0.0f, 10.0f});
    tunnel = &root.AddComponent<WideTunnel>();
    collider =
        &root.AddComponent<platform::BoxCollider>(platform::BoxCollider::Def{.trigger = true});
    tunnel->myCollider = *collider;
    body = &world.CreateObject("Body", &root);
    tunnel->tunnelParent = *body;
    tunnel->pivot = world.CreateObject("Pivot", &root);
    tunnel->pieceCount = world.CreateObject("Count", &root).AddComponent<platform::WorldText>();
    tunnel->imageWeaponProgressBar =
        world.CreateObject("Bar", &root).AddComponent<platform::UiImage>();
    tunnel->currentCircleImage =
        world.CreateObject("Icon", &root).AddComponent<platform::UiImage>();
    tunnel->currentLevelText =
        world.CreateObject("Level", &root).AddComponent<platform::TextLabel>();
    gate = &world.CreateObject("Gate", &root);
    gate->SetActive(false);
    tunnel->finishGate = *gate;
    tunnel->particle = spark;
    tunnel->conveyorMaterial = std::make_shared<platform::Material>("Conveyor");
    for (int i = 0; i <= segmentCount; ++i) {
      SceneObject& slot = world.CreateObject("Slot " + std::to_string(i), body);
      slot.transform.SetLocalPosition({0.0f, 0.0f, kSlotSpacing * static_cast<float>(i)});
      slot.AddComponent<platform::MeshRenderer>(platform::MeshKind::Plane)
          .SetSharedMaterials({std::make_shared<platform::Material>("Floor"),
                               std::make_shared<platform::Material>("Edge")});
      tunnel->materialTunnelPiece.emplace_back(slot);
      slots.push_back(&slot);
      if (i == segmentCount) {
        break;
      }
      SceneObject& segment = world.CreateObject("Segment " + std::to_string(i), &slot);
      segment.AddComponent<platform::MeshRenderer>(platform::MeshKind::Box);
      segment.SetActive(i == 0);
      tunnel->tunnelPiece.emplace_back(segment);
      segments.push_back(&segment);
    }
    tunnel->enableTunnelPiece.emplace_back(*segments.front());
    tunnel->totalNumber = 1;
    tunnel->parentPivot =
        platform::MakeTemplate("Player-ParentPivot", [](platform::World& w) -> SceneObject& {
          SceneObject& copy = w.CreateObject("Player-ParentPivot");
          w.CreateObject("Anchor", &copy);
          return copy;
        });
    for (const char* colour : kColours) {
      tunnel->collectable.push_back(
          platform::MakeTemplate(colour, [groupSize, colour](platform::World& w) -> SceneObject& {
            SceneObject& group = w.CreateObject(colour);
            auto& controller = group.AddComponent<CollectableController>();
            for (int i = 0; i < groupSize; ++i) {
              SceneObject& item = w.CreateObject("Collectable", &group);
              item.SetActive(false);
              controller.collectables.emplace_back(item);
            }
            return group;
          }));
    }
  }
};

}  // namespace Korvane::testing
