/*
 * Runs the tutorial machine inside the game scene and checks when a level start puts it into Walk.
 * The saved flag is written before the scene is built, because the machine reads it once when it
 * starts; tests then raise the level start and look at the state's name and the logged warnings.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "main/PreferenceKeys.h"
#include "tests/main/GameSceneFixture.h"
#include "tutorial/TutorialSM.h"

namespace Korvane::Tutorial {
namespace {

constexpr const char* kStarted = "Walk Tutorial Started";
// The full text as logged, after "True" has been filled in for the placeholder; it has to match
// character for character.
constexpr const char* kBypass =
    "Tutorial bybass gecmek icin CORE.Data.TutorialFinished alaninin True yapin.";

// The game scene with a tutorial machine, started and waiting for the level start.
struct TutorialScene : Main::testing::GameScene {
  TutorialSM* tutorial = nullptr;

  // A negative value leaves the key unwritten, which is a different case from a stored 0.
  explicit TutorialScene(int finished) {
    if (finished >= 0) {
      world.Preferences().SetInt(Main::PreferenceKeys::kTutorialFinished, finished);
    }
    Build([this](Main::LevelManager&) {
      tutorial = &world.CreateObject("Tutorial").AddComponent<TutorialSM>();
    });
    // Starts the machine, which now reads the flag and may begin listening. Clearing the log
    // afterwards leaves just the warnings of the test itself.
    world.Step();
    world.Log().ClearRecent();
  }

  std::vector<std::string> Warnings() {
    std::vector<std::string> lines;
    for (const auto& line : world.Log().Recent()) {
      if (line.level == platform::LogLevel::Warning) {
        lines.push_back(line.text);
      }
    }
    return lines;
  }
};

TEST(TutorialSM, WithoutTheSavedFlagEveryLevelStartEntersANewWalkThatWarnsTwice) {
  TutorialScene scene(-1);
  EXPECT_EQ(scene.tutorial->CurrentStateName(), "Empty");
  scene.manager->StartGame();
  EXPECT_EQ(scene.tutorial->StateName(), "Walk");
  EXPECT_EQ(scene.Warnings(), (std::vector<std::string>{kStarted, kBypass}));

  const auto first = scene.tutorial->currentState;
  // Raises the event again without a new scene. Both states are called Walk, so the objects are
  // compared to show that a new one was made, and two more warnings bring the total to four.
  scene.manager->OnLevelStart.Invoke();
  EXPECT_NE(scene.tutorial->currentState, first);
  EXPECT_EQ(scene.tutorial->PrevStateName(), "Walk");
  EXPECT_EQ(scene.Warnings().size(), 4u);
}

// The state is the name expected after the level start, where "Empty" means that the machine never
// entered one.
struct FlagCase {
  std::string name;
  int stored;  // -1: no key
  const char* state;
};

class TutorialFlag : public ::testing::TestWithParam<FlagCase> {};

TEST_P(TutorialFlag, OnlyAStoredOneFinishesTheTutorial) {
  TutorialScene scene(GetParam().stored);
  scene.manager->StartGame();
  EXPECT_EQ(scene.tutorial->CurrentStateName(), GetParam().state);
  const std::vector<std::string> warnings = scene.Warnings();
  EXPECT_EQ(std::count(warnings.begin(), warnings.end(), kBypass),
            std::string_view(GetParam().state) == "Walk" ? 1 : 0);
}

// Two still leads to Walk: the flag counts as set for exactly 1, not for any non-zero value.
INSTANTIATE_TEST_SUITE_P(TutorialSM, TutorialFlag,
                         ::testing::Values(FlagCase{"Absent", -1, "Walk"},
                                           FlagCase{"Zero", 0, "Walk"}, FlagCase{"One", 1, "Empty"},
                                           FlagCase{"Two", 2, "Walk"}),
                         [](const auto& test) { return test.param.name; });

TEST(TutorialSM, TheFlagIsReadOnceAtStart) {
  TutorialScene scene(0);
  // The listener was registered while the flag was 0, so setting it now does not prevent Walk.
  scene.data->TutorialFinished(true);
  scene.manager->OnLevelStart.Invoke();
  EXPECT_EQ(scene.tutorial->StateName(), "Walk");
}

}  // namespace
}  // namespace Korvane::Tutorial
