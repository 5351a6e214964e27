/*
 * Plays whole runs and checks which tutorial hints appear, in what order, and what is saved about
 * them. PlayWatching taps the start screen, steps the game to its stop and gathers what it saw in
 * a Shown, while SavedAsSeen reads the matching flags from the game's store. Some tests play level
 * 1 with a chosen save; the parameterised ones boot a level made by OnePieceLevel, so that a
 * single piece decides the first hint. Saves have to be prepared before Boot, which comes before
 * any use of the hints.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "content/TutorialHints.h"
#include "main/PreferenceKeys.h"
#include "tests/content/PlayedGame.h"

namespace Korvane::Content {
namespace {

using Main::PreferenceKeys::kTutorialFinished;
using testing::PlayedGame;

// Takes the first TutorialHints in the scene without checking that there is one, so call it only
// after Boot.
TutorialHints& HintsOf(const platform::World& world) {
  return *world.FindComponentsInScene<TutorialHints>().front();
}

// The piece hints in the order they first showed, and how many frames the swipe hand showed.
struct Shown {
  // A hint that stays up over many frames is listed once. One that comes back after a different
  // hint is listed again, so an exact match of the list also rules out repeats.
  std::vector<HintKind> pieces;
  int swipeFrames = 0;
};

// From the tap to the stop, the runner running straight ahead, never dragged.
Shown PlayWatching(PlayedGame& game) {
  Shown shown;
  EXPECT_TRUE(game.Tap("StartScreen"));
  // The time limit counts from the tap, in game time, so a runner that never stops ends the loop
  // instead of hanging the test.
  const double started = game.world.Time().gameTime;
  while (PlayedGame::Player().CurrentStateName() != "Stop" &&
         game.world.Time().gameTime - started < PlayedGame::kLongestRun) {
    game.world.Step();
    const TutorialHints& hints = HintsOf(game.world);
    // Compared with the last entry only: GatePair for 50 frames and then FinishArea for 30 gives
    // two entries. Frames without a hint add nothing.
    if (const std::optional<HintKind> kind = hints.Showing();
        kind && (shown.pieces.empty() || shown.pieces.back() != *kind)) {
      shown.pieces.push_back(*kind);
    }
    shown.swipeFrames += hints.SwipeHandShown() ? 1 : 0;
  }
  // Tells a real stop from a run that hit the time limit. It is an EXPECT because gtest's ASSERT
  // macros cannot be used in a function that returns a value.
  EXPECT_EQ(PlayedGame::Player().CurrentStateName(), "Stop");
  return shown;
}

// Only an exact 1 counts as seen; a missing flag reads as 0, and a damaged one such as 7 does not
// count either.
bool SavedAsSeen(const PlayedGame& game, HintKind kind) {
  return game.store->GetInt(HintOf(kind).key, 0) == 1;
}

TEST(TutorialHints, TheSwipeHandSwingsFromTheTapUntilTheFirstDragAndNeverComesBack) {
  PlayedGame game;
  game.Boot();
  TutorialHints& hints = HintsOf(game.world);
  EXPECT_FALSE(hints.SwipeHandShown()) << "before the tap, the start screen teaches";
  ASSERT_TRUE(game.Tap("StartScreen"));
  game.world.Step(30);
  EXPECT_TRUE(hints.SwipeHandShown());
  const platform::Vec2 swung = hints.hand->AnchoredPosition();
  // The position is sampled twice, ten frames apart, since a single reading could not tell a
  // swinging hand from a still one.
  game.world.Step(10);
  EXPECT_NE(hints.hand->AnchoredPosition().x, swung.x) << "the hand swings";

  game.touch->PressFinger(PlayedGame::kSteeringFinger, {540.0f, 600.0f});
  game.world.Step();
  EXPECT_TRUE(hints.SwipeHandShown()) << "a touch is not a drag yet";
  // The finger moves 100 to the side while still down, which makes the touch a drag: the hand goes
  // and the swipe is saved in the next frame.
  game.touch->MoveFinger(PlayedGame::kSteeringFinger, {640.0f, 600.0f});
  game.world.Step();
  EXPECT_FALSE(hints.SwipeHandShown());
  EXPECT_TRUE(SavedAsSeen(game, HintKind::Swipe));
  game.touch->LiftFinger(PlayedGame::kSteeringFinger, {640.0f, 600.0f});
  // Sixty frames without a finger down give the hand time to return if lifting the finger could
  // bring it back.
  game.world.Step(60);
  EXPECT_FALSE(hints.SwipeHandShown());
}

TEST(TutorialHints, LevelOneTeachesItsGatesThenItsFinishOnceAndANewRunRemembersThem) {
  PlayedGame first;
  first.Boot();
  const Shown firstRun = PlayWatching(first);
  EXPECT_EQ(firstRun.pieces, (std::vector{HintKind::GatePair, HintKind::FinishArea}));
  EXPECT_GT(firstRun.swipeFrames, 0);
  for (const HintKind kind : {HintKind::GatePair, HintKind::FinishArea}) {
    EXPECT_TRUE(SavedAsSeen(first, kind)) << HintOf(kind).key;
  }
  EXPECT_FALSE(SavedAsSeen(first, HintKind::Swipe)) << "the runner was never dragged";
  EXPECT_FALSE(SavedAsSeen(first, HintKind::WideTunnel)) << "level 1 has no tunnel";

  // The same save, the level played again: the tutorial still runs (it has more to teach),
  // but what it taught stays taught. The drag was never made, so the hand still asks for it.
  PlayedGame again;
  // The store is handed over before Boot, so the second game starts with the flags the first one
  // saved.
  again.store = first.store;
  // Levels are saved counting from 0, so 0 is level 1. The gates and the finish are met again, and
  // an empty hint list then shows that the flags held them back.
  again.store->SetInt(Main::PreferenceKeys::kLastLevel, 0);
  again.Boot();
  const Shown secondRun = PlayWatching(again);
  EXPECT_TRUE(secondRun.pieces.empty());
  EXPECT_GT(secondRun.swipeFrames, 0);
}

TEST(TutorialHints, ADamagedSeenFlagReadsAsUnseenWithAWarningAndIsMended) {
  PlayedGame game;
  // Neither 0 nor 1, so the flag is no valid answer. The warning must name the key and come during
  // Boot, before the run starts.
  game.store->SetInt(HintOf(HintKind::GatePair).key, 7);
  game.Boot();
  EXPECT_TRUE(
      game.world.Log().Contains(platform::LogLevel::Warning, HintOf(HintKind::GatePair).key));
  const Shown shown = PlayWatching(game);
  EXPECT_EQ(shown.pieces, (std::vector{HintKind::GatePair, HintKind::FinishArea}));
  // Showing the hint writes 1 over the 7, so the damage does not outlast the run.
  EXPECT_EQ(game.store->GetInt(HintOf(HintKind::GatePair).key, 0), 1);
}

TEST(TutorialHints, AFinishedTutorialShowsNothingAndSavesNothing) {
  PlayedGame game;
  game.store->SetInt(kTutorialFinished, 1);
  game.Boot();
  const Shown shown = PlayWatching(game);
  EXPECT_TRUE(shown.pieces.empty());
  EXPECT_EQ(shown.swipeFrames, 0);
  for (const Hint& hint : Hints()) {
    // Asks for the key itself, not its value, so even a 0 written for a hint would fail.
    EXPECT_FALSE(game.store->HasKey(hint.key)) << hint.key;
  }
}

// A level of track with one piece at z 20 before the finish area at 70.
std::string OnePieceLevel(const std::string& piece) {
  std::string pieces;
  // Nine segments, from z -20 to z 60, each 10 long, so the road ends at 70 where the finish area
  // begins. Each record ends in a comma because the piece follows, so the piece must be one JSON
  // object without a trailing comma.
  for (int z = -20; z < 70; z += 10) {
    pieces += R"({"Object": "LevelPieces/Track", "RootTransfrom": {"LocalPosition": [0, 0, )" +
              std::to_string(z) + "]}},\n";
  }
  return R"({"levelObjects": [)" + pieces + piece + R"(,
  {"Object": "LevelPieces/FinishArea", "RootTransfrom": {"LocalPosition": [0, 0, 70]},
   "ChildTransfrom": {"LocalPosition": [0, -0.09, 22], "LocalScale": [8, 0.2, 44]}}
]})";
}

struct PieceCase {
  const char* name;
  std::string piece;
  HintKind kind;
};

// gtest finds this function by its name and uses it to print the parameter, so a failure shows the
// case's name and not its raw bytes.
void PrintTo(const PieceCase& c, std::ostream* out) {
  *out << c.name;
}

class PieceHint : public ::testing::TestWithParam<PieceCase> {};

TEST_P(PieceHint, ShowsTheFirstTimeItsPieceComesIntoViewThenTheFinishAreas) {
  PlayedGame game;
  game.BootWithFirstLevel(OnePieceLevel(GetParam().piece));
  // Taken after the boot, once the scene holds the hints, and read again at the stop to see that
  // no card is left.
  const TutorialHints& hints = HintsOf(game.world);
  const Shown shown = PlayWatching(game);
  EXPECT_EQ(shown.pieces, (std::vector{GetParam().kind, HintKind::FinishArea}));
  EXPECT_TRUE(SavedAsSeen(game, GetParam().kind));
  EXPECT_FALSE(hints.Showing()) << "the stop clears the card";
}

// Three cases place the same MultiplierGate and differ only in parameters: Type 1 with a range,
// Type 0 with a wooden lock, and Type 2. The hint therefore has to follow from the gate's
// settings, not from the piece's name. Each piece stands at z 20, well before the finish area at
// 70, so its hint comes first.
INSTANTIATE_TEST_SUITE_P(
    Pieces, PieceHint,
    ::testing::Values(
        PieceCase{"GatePair",
                  R"({"Object": "LevelPieces/MultiplierGate", "ParametersJSON": {"Type": 1,
                      "Range": 5}, "RootTransfrom": {"LocalPosition": [0, 0, 20]}})",
                  HintKind::GatePair},
        PieceCase{"LockedGate",
                  R"({"Object": "LevelPieces/MultiplierGate", "ParametersJSON": {"Type": 0,
                      "FireRate": 4, "RequiredHitCount": 3, "IsWoodenLocked": true},
                      "RootTransfrom": {"LocalPosition": [0, 0, 20]}})",
                  HintKind::LockedGate},
        PieceCase{"WeaponGate",
                  R"({"Object": "LevelPieces/MultiplierGate", "ParametersJSON": {"Type": 2},
                      "RootTransfrom": {"LocalPosition": [0, 0, 20]}})",
                  HintKind::WeaponGate},
        PieceCase{"WideTunnel",
                  R"({"Object": "LevelPieces/WideTunnel", "ParametersJSON": {"powerLimit":
                      [4, 20, 60]}, "RootTransfrom": {"LocalPosition": [0, 0, 20]}})",
                  HintKind::WideTunnel}),
    [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace Korvane::Content
