/*
 * Checks which colour the scene drawer picks for a given material slot, without drawing anything.
 * The table swaps slot lists on one renderer, and a second test changes a renderer's own copy of a
 * material.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "app/gpu/SceneDrawer.h"
#include "platform/render/MeshRenderer.h"
#include "platform/testing/TestWorld.h"

namespace app {
namespace {

using platform::Color;
using platform::Material;

// Makes a new material per call, so no two slots share one.
std::shared_ptr<Material> Colored(Color color) {
  auto material = std::make_shared<Material>();
  material->SetMainColor(color);
  return material;
}

// Every slot of a renderer is drawn (the conveyor of a tunnel piece sits in its second slot).
TEST(SceneDrawerSlotTest, EachSlotDrawsItsOwnColour) {
  const Color red = Color::Red();
  const Color green = Color::Green();
  struct Case {
    const char* name;
    std::vector<std::shared_ptr<Material>> slots;
    std::size_t slot;
    // Empty when the slot is not drawn at all, which differs from being drawn white.
    std::optional<Color> drawn;
  };
  // Only slot 0 falls back to white, so an object without materials stays visible; a later slot
  // that is empty or absent is skipped.
  const Case cases[] = {
      {"no slots: the first draws white", {}, 0, Color::White()},
      {"no slots: nothing after the first", {}, 1, std::nullopt},
      {"an empty first slot draws white", {nullptr, Colored(green)}, 0, Color::White()},
      {"the first slot", {Colored(red), Colored(green)}, 0, red},
      {"the second slot", {Colored(red), Colored(green)}, 1, green},
      {"an empty second slot draws nothing", {Colored(red), nullptr}, 1, std::nullopt},
      {"past the last slot", {Colored(red)}, 1, std::nullopt},
  };
  platform::testing::TestWorld world;
  auto& renderer = world.CreateObject("piece").AddComponent<platform::MeshRenderer>();
  for (const Case& c : cases) {
    // Replaces the whole list, so slots from the previous case do not linger.
    renderer.SetSharedMaterials(c.slots);
    EXPECT_EQ(SceneDrawer::SlotColor(renderer, c.slot), c.drawn) << c.name;
  }
}

TEST(SceneDrawerSlotTest, AnOwnCopyOfALaterSlotDrawsTheCopy) {
  platform::testing::TestWorld world;
  auto& renderer = world.CreateObject("piece").AddComponent<platform::MeshRenderer>();
  renderer.SetSharedMaterials({Colored(Color::Red()), Colored(Color::Green())});
  // The change goes to a copy held by this renderer, so the drawer must read that copy and not the
  // shared green material.
  renderer.OwnMaterial(1).SetMainColor(Color::Blue());
  EXPECT_EQ(SceneDrawer::SlotColor(renderer, 1), Color::Blue());
}

}  // namespace
}  // namespace app
