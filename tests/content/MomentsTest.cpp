/*
 * Checks the feedback that answers moments of play: caption texts, the edge flash and hit-stop,
 * confetti, coins and music. The hit and finish tests boot a PlayedGame, tap to start and step it
 * until a condition holds, then wait by the component's own timings, so retuned durations carry
 * through. Sounds are caught by a recording service, which must be in the world before the moment
 * being listened for. The caption test calls plain functions, and the music test builds a bare
 * world of its own.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "content/CoinFlights.h"
#include "content/FinishCelebration.h"
#include "content/HitAnswer.h"
#include "content/MusicLoop.h"
#include "content/WeaponCaption.h"
#include "main/GamePause.h"
#include "platform/feedback/SoundOutput.h"
#include "platform/ui/Button.h"
#include "tests/content/PlayedGame.h"

namespace Korvane::Content {
namespace {

using testing::PlayedGame;

class RecordedSounds : public platform::SoundOutput {
 public:
  // The name is copied into a string, because a string_view may not outlive the call. The second
  // argument is ignored.
  void PlaySound(std::string_view name, float) override { played.emplace_back(name); }
  std::vector<std::string> played;
};

TEST(WeaponCaption, SaysThePowerAsTheGunShowsItAndTheXpTowardTheNextTier) {
  struct Case {
    float power;
    float xp;
    std::optional<float> target;
    const char* powerText;
    const char* xpText;
  };
  // The caption counts power from one, so a stored 2.0 reads "POWER 3". Without a target there is
  // no next tier, and the text is "MAX" whatever the XP.
  const Case cases[] = {
      {0.0f, 0.0f, 3.0f, "POWER 1", "XP 0/3"},
      {2.0f, 2.9f, 3.0f, "POWER 3", "XP 2/3"},  // XP shows what is whole, never rounds up
      {11.0f, 15.0f, 16.0f, "POWER 12", "XP 15/16"},
      {4.0f, 30.0f, std::nullopt, "POWER 5", "MAX"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(WeaponCaption::PowerText(c.power), c.powerText);
    EXPECT_EQ(WeaponCaption::XpText(c.xp, c.target), c.xpText);
  }
}

// Track with one piece at z 20 straight ahead of a runner that is not steered, and the finish
// area at 60.
std::string OnePieceLevel(const std::string& piece) {
  // Track entries run from z -20 to 50 and each ends in a comma, so the piece can follow them
  // directly in the JSON array.
  std::string pieces;
  for (int z = -20; z < 60; z += 10) {
    pieces += R"({"Object": "LevelPieces/Track", "RootTransfrom": {"LocalPosition": [0, 0, )" +
              std::to_string(z) + "]}},\n";
  }
  return R"({"levelObjects": [)" + pieces + piece + R"(,
  {"Object": "LevelPieces/FinishArea", "RootTransfrom": {"LocalPosition": [0, 0, 60]},
   "ChildTransfrom": {"LocalPosition": [0, -0.09, 22], "LocalScale": [8, 0.2, 44]}}
]})";
}

template <typename T>
T& First(const platform::World& world) {
  // The scene must hold at least one T, since front() of an empty list is undefined. Inactive
  // objects are searched too, so effects that are hidden until needed are found.
  return *world.FindComponentsInScene<T>(platform::Search::IncludeInactive).front();
}

float EdgeAlpha(const HitAnswer& hit) {
  return hit.edges.front()->color.a;
}

// Runs unsteered from the tap until `until` holds, at most a minute of game time.
template <typename Until>
bool RunUntil(PlayedGame& game, Until until) {
  for (int frame = 0; frame < 3600; ++frame) {
    if (until()) {
      return true;
    }
    game.world.Step();
  }
  // The last step may be the one that makes the condition true, so it is asked once more.
  return until();
}

TEST(HitAnswer, AnObstacleHitFlashesTheEdgesAndStopsTheGameForAnInstant) {
  PlayedGame game;
  game.BootWithFirstLevel(OnePieceLevel(
      R"({"Object": "LevelPieces/Obstacle Cylinder", "RootTransfrom": {"LocalPosition": [0, 0, 20]}})"));
  const HitAnswer& hit = First<HitAnswer>(game.world);
  EXPECT_EQ(EdgeAlpha(hit), 0.0f);
  ASSERT_TRUE(game.Tap("StartScreen"));
  // The wait ends on the first frame that sees the hit-stop, while the flash is still strong
  // enough for the alpha check below.
  ASSERT_TRUE(RunUntil(game, [&] { return hit.Stopping(); })) << "the runner never hit it";
  EXPECT_GT(EdgeAlpha(hit), 0.3f);
  EXPECT_EQ(PlayedGame::Data().GameSpeed(), hit.stopScale);

  game.world.StepSeconds(hit.stopSeconds + 0.02f);  // fixed frames: unscaled as much
  EXPECT_FALSE(hit.Stopping());
  EXPECT_EQ(PlayedGame::Data().GameSpeed(), 1.0f);
  // The stop has already used part of the flash's time, so a full flashSeconds more is sure to
  // outlast it.
  game.world.StepSeconds(hit.flashSeconds);
  EXPECT_EQ(EdgeAlpha(hit), 0.0f);
}

TEST(HitAnswer, APauseDuringTheHitStopHoldsItAndALeftSceneLeavesNoSlowGame) {
  const std::string level = OnePieceLevel(
      R"({"Object": "LevelPieces/Obstacle Cylinder", "RootTransfrom": {"LocalPosition": [0, 0, 20]}})");
  {
    // Each block ends its game before the next one boots: the accessors such as PlayedGame::Data()
    // take no game.
    PlayedGame game;
    game.BootWithFirstLevel(level);
    ASSERT_TRUE(game.Tap("StartScreen"));
    ASSERT_TRUE(RunUntil(game, [&] { return First<HitAnswer>(game.world).Stopping(); }));
    const HitAnswer& hit = First<HitAnswer>(game.world);
    Main::GamePause& pause = Main::GamePause::Of(game.world);
    pause.Pause(Main::PauseReason::Settings);
    // Frames go on while the time scale is 0, so a hit-stop that ignored the pause could run out
    // during this wait.
    game.world.StepSeconds(0.5f);
    EXPECT_EQ(game.world.Time().timeScale, 0.0f) << "the pause holds the game still";
    EXPECT_TRUE(hit.Stopping()) << "and the hit-stop with it";
    pause.Resume(Main::PauseReason::Settings);
    // After the resume the speed must return to the hit-stop's scale, not straight to 1.
    game.world.Step();
    EXPECT_EQ(game.world.Time().timeScale, hit.stopScale);
    game.world.StepSeconds(hit.stopSeconds);
    EXPECT_EQ(game.world.Time().timeScale, 1.0f) << "the normal speed comes back after both";
  }
  {
    PlayedGame game;
    game.BootWithFirstLevel(level);
    ASSERT_TRUE(game.Tap("StartScreen"));
    ASSERT_TRUE(RunUntil(game, [&] { return First<HitAnswer>(game.world).Stopping(); }));
    // The restart leaves the scene in the middle of the hit-stop, before the stop can end by
    // itself, so the slowed time scale has to be undone as the scene goes.
    game.world.FindObject("RestartButton")->FindComponent<platform::Button>()->Click();
    game.world.Step(3);
    EXPECT_EQ(game.world.Time().timeScale, 1.0f);
  }
}

TEST(FinishCelebration, TheStopThrowsConfettiAndCheersThenClears) {
  PlayedGame game;
  game.Boot();
  auto sounds = std::make_shared<RecordedSounds>();
  // The recorder goes in after the boot and before the tap, so it hears the run but not the
  // start-up.
  game.world.SetService<platform::SoundOutput>(sounds);
  const FinishCelebration& finish = First<FinishCelebration>(game.world);
  const CoinFlights& coins = First<CoinFlights>(game.world);
  int mostFlying = 0;
  ASSERT_TRUE(game.Tap("StartScreen"));
  ASSERT_TRUE(RunUntil(game, [&] {
    // The peak is kept frame by frame, since coins land again and a single look at the end could
    // find none.
    mostFlying = std::max(mostFlying, coins.Flying());
    return PlayedGame::Player().CurrentStateName() == "Stop";
  }));
  EXPECT_GT(mostFlying, 0) << "burst capsules throw coins to the counter";
  // The celebration gets one frame to notice that the runner has stopped.
  game.world.Step();
  EXPECT_TRUE(finish.Celebrating());
  EXPECT_EQ(std::count(sounds->played.begin(), sounds->played.end(), "cheer"), 1);
  EXPECT_TRUE(finish.pieces.front()->Owner().IsActiveSelf());
  game.world.StepSeconds(finish.seconds + 0.1f);
  EXPECT_FALSE(finish.Celebrating());
  EXPECT_FALSE(finish.pieces.front()->Owner().IsActiveSelf());
  EXPECT_EQ(coins.Flying(), 0) << "every coin lands";
}

TEST(MusicLoop, PlaysAtEachTurnAndALaterSceneWaitsForTheNextTurn) {
  platform::testing::TestWorld world;
  auto sounds = std::make_shared<RecordedSounds>();
  world.SetService<platform::SoundOutput>(sounds);
  const auto addLoop = [&world]() -> platform::SceneObject& {
    platform::SceneObject& object = world.CreateObject("Music");
    auto& loop = object.AddComponent<MusicLoop>();
    // The player is handed over before the world steps, so the loop has it from its first frame.
    loop.music = object.AddComponent<platform::FeedbackPlayer>(
        std::vector<platform::FeedbackEffect>{platform::SoundEffect{.sound = "music"}});
    return object;
  };
  platform::SceneObject& first = addLoop();
  world.StepSeconds(5.0f);
  EXPECT_EQ(sounds->played.size(), 1u) << "the world's first moments start the music";
  world.Destroy(first);
  addLoop();
  // The world's clock now stands at 7.9 s, and the new loop stays silent although it has just been
  // added.
  world.StepSeconds(2.9f);
  EXPECT_EQ(sounds->played.size(), 1u) << "a scene that starts mid-turn lays no second loop";
  // At 8.1 s the second turn has begun. The turns are counted from the world's start; counted from
  // the new loop's start, at 5 s, the next one would not be due yet.
  world.StepSeconds(0.2f);
  EXPECT_EQ(sounds->played.size(), 2u);
  // This reaches 16.1 s, just past the next turn at 16, for one more play.
  world.StepSeconds(8.0f);
  EXPECT_EQ(sounds->played.size(), 3u);
}

}  // namespace
}  // namespace Korvane::Content
