/*
 * Checks the texts that say when a screenshot is due, from the reader up to whole runs of the
 * program. The parameterised tests take one text at a time in process: an accepted one must come
 * back unchanged from Text(), a refused one must leave no shot and a problem that says why. The
 * last test records a headless run and then replays that recording with different moments, so its
 * replays depend on the first run having written its file. It judges them by exit code, printed
 * lines and the picture files on disk.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <stb_image.h>

#include <filesystem>
#include <string>

#include "app/runs/ScreenshotMoment.h"
#include "app/runs/ScreenshotPlan.h"
#include "tests/app/support/ProgramRun.h"

namespace app {
namespace {

using testing::FreshFolder;
using ::testing::HasSubstr;
using testing::ProgramRun;
using testing::Quoted;

// The name becomes the end of the test's name, so GoogleTest wants it unique in its list and made
// of letters, digits and underscores; the text itself, with its '@' and '+', would not do.
struct MomentText {
  const char* name;
  const char* text;
  ScreenshotMoment::Subject subject;
  int delay;
};

class ScreenshotMomentReadingTest : public ::testing::TestWithParam<MomentText> {};

TEST_P(ScreenshotMomentReadingTest, ReadsAndWritesTheSameText) {
  std::string problem;
  const std::optional<ScreenshotMoment> moment = ScreenshotMoment::Read(GetParam().text, problem);
  // Stops on a refusal, since the next lines dereference the optional.
  ASSERT_TRUE(moment.has_value()) << problem;
  EXPECT_EQ(moment->What(), GetParam().subject);
  EXPECT_EQ(moment->Delay(), GetParam().delay);
  // The level after '@' is checked by nothing else: shop@2+20 losing its 2 would still give Shop
  // and 20 above, and only differ here.
  EXPECT_EQ(moment->Text(), GetParam().text);
}

using Subject = ScreenshotMoment::Subject;

// '@' leads to a level and '+' to a delay in frames, and either may stand alone. A bare number
// such as 1200 is a Frame with a delay of 0: the number is the moment itself, not a wait.
INSTANTIATE_TEST_SUITE_P(
    Moments, ScreenshotMomentReadingTest,
    ::testing::Values(MomentText{"AFrame", "1200", Subject::Frame, 0},
                      MomentText{"APhase", "tunnel", Subject::Tunnel, 0},
                      MomentText{"APhaseOfALevel", "gates@6", Subject::Gates, 0},
                      MomentText{"APhaseLater", "wheel+90", Subject::Wheel, 90},
                      MomentText{"APhaseOfALevelLater", "shop@2+20", Subject::Shop, 20},
                      MomentText{"TheSettings", "settings", Subject::Settings, 0}),
    [](const ::testing::TestParamInfo<MomentText>& test) { return test.param.name; });

struct RefusedText {
  const char* name;
  const char* text;
  const char* says;
};

class ScreenshotMomentRefusalTest : public ::testing::TestWithParam<RefusedText> {};

// Reads the whole MOMENT:FILE text, so a missing file and a bad moment before the colon must both
// end the same way, with no shot and a problem.
TEST_P(ScreenshotMomentRefusalTest, IsRefusedSayingWhy) {
  const ScreenshotPlan::Reading reading = ScreenshotPlan::ReadShot(GetParam().text);
  EXPECT_FALSE(reading.shot.has_value());
  EXPECT_THAT(reading.problem, HasSubstr(GetParam().says));
}

// 0 is read as a frame number and fails on its range, while -5 is not taken for a number at all
// and gets the same answer as the unknown phase sky.
INSTANTIATE_TEST_SUITE_P(
    Shots, ScreenshotMomentRefusalTest,
    ::testing::Values(RefusedText{"WithoutAFile", "tunnel", "expected MOMENT:FILE"},
                      RefusedText{"WithAnEmptyFile", "tunnel:", "expected MOMENT:FILE"},
                      RefusedText{"FrameZero", "0:a.png", "out of range"},
                      RefusedText{"AnUnknownPhase", "sky:a.png", "expected a frame number or"},
                      RefusedText{"LevelZero", "shop@0:a.png", "the level after '@'"},
                      RefusedText{"ADelayThatIsNoNumber", "wheel+x:a.png", "the frames after '+'"},
                      RefusedText{"ASignedFrame", "-5:a.png", "expected a frame number or"}),
    [](const ::testing::TestParamInfo<RefusedText>& test) { return test.param.name; });

TEST(ScreenshotPlanTest, AFrameNumberIsDueAtItsFrameAndOnlyOnce) {
  const ScreenshotPlan plan({*ScreenshotPlan::ReadShot("3:a.png").shot});
  EXPECT_FALSE(plan.Wants(2));
  EXPECT_TRUE(plan.Wants(3));
  EXPECT_FALSE(plan.Wants(4));
  // Nothing has told the plan that a picture was taken, so its shot still counts as missing after
  // frame 3 has passed.
  EXPECT_EQ(plan.Missing(), "3");
}

// Reads only the picture's header: this vouches for the format and the size, not for what is
// shown. A missing file gives false.
bool IsPicture(const std::filesystem::path& file) {
  int width = 0;
  int height = 0;
  int channels = 0;
  return stbi_info(file.c_str(), &width, &height, &channels) == 1 && width == 540 && height == 960;
}

// A recorded level, pictured at its phases: the pre-game screen, the success panel and a frame.
TEST(ScreenshotMomentTest, AReplayIsPicturedAtItsPhasesAndAMomentMissedOrLeftFailsTheRun) {
  const std::filesystem::path folder = FreshFolder("moments");
  const std::filesystem::path run = folder / "run.json";
  const ProgramRun recorded =
      ProgramRun::Start("--headless --frames 4000 --steer sine --data-dir " +
                        Quoted(folder / "data") + " --record " + Quoted(run));
  ASSERT_EQ(recorded.exitCode, 0) << recorded.output;
  ASSERT_THAT(recorded.output, HasSubstr("level 2 loaded")) << recorded.output;

  // The replays use another data folder than the recording run, so nothing that run stored there
  // changes how they start.
  const std::string replay = "--replay " + Quoted(run) + " --data-dir " + Quoted(folder / "d2");
  const ProgramRun pictured = ProgramRun::Start(
      replay + " --screenshot-at " + Quoted("shop@1+10:" + (folder / "shop.png").string()) +
      " --screenshot-at " + Quoted("wheel:" + (folder / "wheel.png").string()) +
      " --screenshot-at " + Quoted("40:" + (folder / "frame.png").string()));
  EXPECT_EQ(pictured.exitCode, 0) << pictured.output;
  EXPECT_THAT(pictured.output, HasSubstr("at frame 40 (40)"));
  EXPECT_THAT(pictured.output, HasSubstr("(shop@1+10)"));
  EXPECT_THAT(pictured.output, HasSubstr("(wheel)"));
  for (const char* name : {"shop.png", "wheel.png", "frame.png"}) {
    EXPECT_TRUE(IsPicture(folder / name)) << name;
  }

  const ProgramRun missed = ProgramRun::Start(replay + " --screenshot-at " +
                                              Quoted("shop@3:" + (folder / "late.png").string()));
  // A moment that has not come by the end of the replay fails the run, names the moment and leaves
  // no file behind.
  EXPECT_EQ(missed.exitCode, 1) << missed.output;
  EXPECT_THAT(missed.output, HasSubstr("korvane: no picture of shop@3"));
  EXPECT_FALSE(std::filesystem::exists(folder / "late.png"));

  // The success panel is gone well before 300 frames: the bot has claimed the wheel.
  const ProgramRun left = ProgramRun::Start(replay + " --screenshot-at " +
                                            Quoted("wheel+300:" + (folder / "gone.png").string()));
  // Here the wheel does come, but the delay outlasts it, so the message differs from that of a
  // moment that never came.
  EXPECT_EQ(left.exitCode, 1) << left.output;
  EXPECT_THAT(left.output, HasSubstr("korvane: the picture of wheel+300 was drawn after the game "
                                     "had left that moment"));
}

}  // namespace
}  // namespace app
