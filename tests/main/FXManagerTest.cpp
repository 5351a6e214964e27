/*
 * These tests build a small scene in which an FXManager gathers the feedback players below it by
 * object name, then check what its map holds and what PlayFeedback does with a name. The Registry
 * fixture finishes the scene in its constructor, so each test starts after the creation step has
 * run. Playing goes through the free function rather than the manager, and the world's haptic
 * pulses show whether a player really ran.
 */
#include <gtest/gtest.h>

#include <vector>

#include "foundation/CORE.h"
#include "main/FXManager.h"
#include "main/MissingFeedback.h"
#include "platform/feedback/FeedbackPlayer.h"
#include "platform/testing/TestWorld.h"

namespace Korvane::Main {
namespace {

using platform::FeedbackPlayer;
using platform::HapticEffect;
using platform::LogLevel;
using platform::SceneObject;
using platform::testing::TestWorld;

// A registry whose players are built under it before its creation step, as a scene builds it.
struct Registry {
  TestWorld world;
  SceneObject* root = nullptr;
  FXManager* fx = nullptr;

  struct Player {
    const char* name;
    const char* parent;  // null: directly under the registry
    bool active;
  };
  explicit Registry(std::initializer_list<Player> players) {
    // The scope lasts for the whole constructor, so the registry's creation step sees every
    // player, with its active flag already set.
    platform::World::BuildScope scope(world);
    root = &world.CreateObject("FX");
    fx = &root->AddComponent<FXManager>();
    for (const Player& player : players) {
      // The parent is looked up by name at this moment, so a player's parent must stand earlier in
      // the list than the player itself.
      SceneObject* parent = player.parent ? root->FindChild(player.parent) : root;
      SceneObject& object = world.CreateObject(player.name, parent);
      object.AddComponent<FeedbackPlayer>(std::vector<platform::FeedbackEffect>{HapticEffect{}});
      object.SetActive(player.active);
    }
  }
};

TEST(FXManager, MapsTheActivePlayersByObjectNameAndKeepsTheSameMapDuringPlay) {
  Registry registry({{"Rigid", nullptr, true},
                     {"Group", nullptr, true},
                     {"Soft", "Group", true},
                     {"Hidden", nullptr, false}});
  EXPECT_EQ(CORE::FX.Get(), registry.fx);
  const FXManager::FeedbackMap& map = registry.fx->List();
  // Comparing addresses shows that an update hands back the same map object, so the reference
  // taken above stays usable.
  EXPECT_EQ(&map, &registry.fx->UpdateList());
  // "Group" carries a player too, so three names are registered.
  EXPECT_EQ(map.size(), 3u);
  EXPECT_TRUE(map.contains("Soft"));
  EXPECT_FALSE(map.contains("Hidden"));

  PlayFeedback("Soft");
  PlayFeedback("Soft");
  // Each player holds a single haptic effect, so two plays give two pulses.
  EXPECT_EQ(registry.world.Haptic().Pulses().size(), 2u);
}

TEST(FXManager, AnInactivePlayersNameFailsWithAMessageNamingIt) {
  Registry registry({{"Rigid", nullptr, true}, {"Stop", nullptr, false}});
  try {
    PlayFeedback("Stop");
    FAIL() << "played a feedback the registry does not hold";
  } catch (const MissingFeedback& missing) {
    EXPECT_EQ(missing.Name(), "Stop");
    EXPECT_NE(std::string(missing.what()).find("\"Stop\""), std::string::npos);
  }
  // The lookup fails before anything is played, so no pulse is left behind.
  EXPECT_TRUE(registry.world.Haptic().Pulses().empty());
}

TEST(FXManager, ADuplicateNameFailsTheCreationAndLeavesOutThePlayersFromItOn) {
  Registry registry({{"Rigid", nullptr, true},
                     {"Group", nullptr, true},
                     {"Soft", "Group", true},
                     {"Soft", nullptr, true},
                     {"OnWin", nullptr, true}});
  // The duplicate is reported through the log, and the constructor still returns with a usable
  // registry.
  EXPECT_TRUE(registry.world.Log().Contains(LogLevel::Error, "\"Soft\" is used twice"));
  const FXManager::FeedbackMap& map = registry.fx->List();
  EXPECT_TRUE(map.contains("Rigid"));
  // The first "Soft" keeps its entry. Registration ends at the second one, which is why "OnWin",
  // listed after it, is absent below.
  EXPECT_TRUE(map.contains("Soft"));
  EXPECT_FALSE(map.contains("OnWin"));
}

}  // namespace
}  // namespace Korvane::Main
