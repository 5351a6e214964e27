/*
 * Starts the built program as a user would and judges it by its exit code, its output and the
 * picture it writes. Most tests give it a fresh data folder, so that saved data from another run
 * cannot change the level, the money or the warnings counted. The screenshot test goes further: it
 * loads the image and also boots a second game session inside the test, without drawing, to learn
 * where the level text should be. The pixels in that box are then checked for lettering.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <stb_image.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <string_view>

#include "app/runs/RunOptions.h"
#include "app/session/GameSession.h"
#include "app/session/SessionOptions.h"
#include "foundation/CORE.h"
#include "main/UIManager.h"
#include "platform/ui/ScreenRect.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UiSystem.h"
#include "tests/app/support/ProgramRun.h"

namespace app {
namespace {

using testing::FreshFolder;
using ::testing::HasSubstr;
using ::testing::Not;
using testing::ProgramRun;
using testing::Quoted;

// Counts matches that do not overlap, as the search goes on behind each one found. The part must
// not be empty: the search would then stay in place and not end.
std::size_t Occurrences(std::string_view text, std::string_view part) {
  std::size_t count = 0;
  for (std::size_t at = text.find(part); at != std::string_view::npos;
       at = text.find(part, at + part.size())) {
    ++count;
  }
  return count;
}

struct Pixels {
  int width = 0;
  int height = 0;
  // The pixels come from stb_image and must go back through its own free function. The pointer is
  // null until a load succeeds.
  std::unique_ptr<unsigned char, decltype(&stbi_image_free)> data{nullptr, &stbi_image_free};

  // Three channels are requested whatever the file holds, so a pixel is always 3 bytes; the file's
  // own count lands in channels and is not used. A file that cannot be read leaves data null,
  // which the caller has to check before calling At.
  static Pixels Load(const std::filesystem::path& file) {
    Pixels pixels;
    int channels = 0;
    pixels.data.reset(stbi_load(file.c_str(), &pixels.width, &pixels.height, &channels, 3));
    return pixels;
  }
  // Rows follow each other from the top without gaps: in an image 540 wide, the pixel at x 10, y 2
  // starts at byte (2 * 540 + 10) * 3 = 3270. Nothing checks the range, so callers must keep x and
  // y inside the image.
  std::array<int, 3> At(int x, int y) const {
    const unsigned char* p = data.get() + (static_cast<std::size_t>(y) * width + x) * 3;
    return {p[0], p[1], p[2]};
  }
};

// Takes the largest difference in a single channel, not the sum: (10, 20, 30) against (15, 100,
// 30) gives 80.
int Difference(const std::array<int, 3>& a, const std::array<int, 3>& b) {
  return std::max({std::abs(a[0] - b[0]), std::abs(a[1] - b[1]), std::abs(a[2] - b[2])});
}

// The HUD's level text after the screenshot's frames, as a box of image pixels:
// the same boot and the same fixed steps as the screenshot, without drawing.
struct PixelBox {
  // All four edges belong to the box, so its width is right - left + 1.
  int left, top, right, bottom;
};

PixelBox LevelTextBox(const std::filesystem::path& dataFolder, int imageWidth, int imageHeight) {
  SessionOptions options;
  options.dataFolder = dataFolder;
  options.assetsFolder = KORVANE_ASSETS_DIR;
  GameSession session(options, {});
  for (int frame = 0; frame < RunOptions::kScreenshotFrames; ++frame) {
    session.World().RunFrame(1.0f / 60.0f);
  }
  // The HUD is reached through a global, so it is read while the session above is still alive.
  const Korvane::Main::UIManager* hud = Korvane::Main::CORE::UI.Get();
  const platform::TextLabel* level = hud != nullptr ? hud->levelText.Get() : nullptr;
  EXPECT_NE(level, nullptr) << "the HUD has no level text";
  // EXPECT does not end the function, so a missing text has to return here before it is
  // dereferenced. The box of zeros then fails the caller's size check.
  if (level == nullptr || level->Rect() == nullptr) {
    return {0, 0, 0, 0};
  }
  EXPECT_TRUE(level->IsRunning());
  EXPECT_TRUE(level->text.starts_with("Level ")) << level->text;
  // World corners of a screen element are pixels of the game's screen, +y up.
  const platform::Vec2 screen = session.World().FindService<platform::UiSystem>()->ScreenSize();
  const auto corners = level->Rect()->WorldCorners();
  const float sx = static_cast<float>(imageWidth) / screen.x;
  const float sy = static_cast<float>(imageHeight) / screen.y;
  // Image rows count down from the top, so y is flipped and the upper corner gives the top edge:
  // on a screen 960 high shown at the same size, a corner at y 900 becomes row 60. Clamping to the
  // last column and row keeps At inside the image even if the text reaches past the screen.
  return {std::clamp(static_cast<int>(corners[0].x * sx), 0, imageWidth - 1),
          std::clamp(static_cast<int>((screen.y - corners[1].y) * sy), 0, imageHeight - 1),
          std::clamp(static_cast<int>(corners[2].x * sx), 0, imageWidth - 1),
          std::clamp(static_cast<int>((screen.y - corners[0].y) * sy), 0, imageHeight - 1)};
}

TEST(ProgramTest, HelpListsEveryOptionAndExitsZero) {
  const ProgramRun run = ProgramRun::Start("--help");
  EXPECT_EQ(run.exitCode, 0) << run.output;
  for (const char* option : {"--headless", "--frames", "--screenshot", "--data-dir", "--assets-dir",
                             "--remote", "--seed", "--steer", "--debug"}) {
    EXPECT_THAT(run.output, HasSubstr(option));
  }
}

TEST(ProgramTest, RefusesBadCommandLines) {
  // Only the exit code matters here; the wording of refusals is checked on the parser itself.
  for (const char* arguments :
       {"--frames 0 --headless", "--frames lots --headless", "--remote Debugger --headless",
        "--remote =1 --headless", "--headless --screenshot x.png", "--seed -3 --headless",
        "--steer zigzag --headless", "--no-such-option"}) {
    const ProgramRun run = ProgramRun::Start(arguments);
    EXPECT_NE(run.exitCode, 0) << arguments << "\n" << run.output;
  }
}

TEST(ProgramTest, WithoutADisplayTheWindowRunGivesOnlyItsOwnMessage) {
  const auto data = FreshFolder("window");
  const ProgramRun run = ProgramRun::Start("--data-dir " + Quoted(data));
  EXPECT_EQ(run.exitCode, 1) << run.output;
  EXPECT_THAT(run.output, ::testing::StartsWith("korvane: no window can be opened here"));
  EXPECT_THAT(run.output, HasSubstr("--headless"));
  // One newline means one line: nothing from the windowing library or the log may come along with
  // the message.
  EXPECT_EQ(Occurrences(run.output, "\n"), 1u) << run.output;
}

TEST(ProgramTest, HeadlessRunsTheGameSceneAndSummarises) {
  const auto data = FreshFolder("headless");
  const ProgramRun run =
      ProgramRun::Start("--headless --frames 600 --seed 7 --data-dir " + Quoted(data));
  EXPECT_EQ(run.exitCode, 0) << run.output;
  EXPECT_THAT(run.output, HasSubstr("level 1 loaded: money 0\nlevel 1 started\n"));
  EXPECT_THAT(run.output, HasSubstr("600 frames, 10.0 s of game time"));
  // The tutorial's two warnings at the start of a first level.
  EXPECT_THAT(run.output, HasSubstr("2 warnings, 0 errors"));
}

// The bot plays a whole level and goes on to the next with the money kept.
TEST(ProgramTest, HeadlessPlaysALevelToItsEndAndLoadsTheNext) {
  const auto data = FreshFolder("headless-level");
  // 3600 frames are 60 s of game time, at the rate at which 600 make 10.
  const ProgramRun run =
      ProgramRun::Start("--headless --frames 3600 --steer sine --data-dir " + Quoted(data));
  EXPECT_EQ(run.exitCode, 0) << run.output;
  EXPECT_THAT(run.output, HasSubstr("level 1 finished after "));
  EXPECT_THAT(run.output, HasSubstr("wheel: claim x"));
  EXPECT_THAT(run.output, HasSubstr("level 2 loaded: money "));
  EXPECT_THAT(run.output, HasSubstr(", 0 errors"));
}

// The summary counts the log from its first line, start-up included.
TEST(ProgramTest, TheSummaryCountsStartUpWarnings) {
  struct Case {
    const char* name;
    const char* arguments;
    const char* userRemoteFile;  // written to the data folder when not null
    const char* warned;          // a fragment of the warning, or null for none
    const char* counted;
  };
  const Case cases[] = {
      {"KnownRemoteKey", "--remote Debugger=false", nullptr, nullptr, "0 warnings, 0 errors"},
      {"UnknownRemoteKey", "--remote Debuger=true", nullptr,
       "the game knows no remote-config key \"Debuger\" (known: DebugJoystick, Debugger, ",
       "1 warning, 0 errors"},
      {"DamagedUserRemoteFile", "", "{\"Debugger\": ", "is ignored: it is not valid JSON",
       "1 warning, 0 errors"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto data = FreshFolder(c.name);
    if (c.userRemoteFile != nullptr) {
      std::ofstream(data / "remote_config.json") << c.userRemoteFile;
    }
    // Two frames are enough for start-up and end before the tutorial's warnings, which the
    // 600-frame run above does count. That is why the row with a known key can expect none.
    const ProgramRun run = ProgramRun::Start(std::string("--headless --frames 2 ") + c.arguments +
                                             " --data-dir " + Quoted(data));
    EXPECT_EQ(run.exitCode, 0) << run.output;
    if (c.warned != nullptr) {
      // Exactly once: a warning printed twice would also upset the count in the summary.
      EXPECT_EQ(Occurrences(run.output, c.warned), 1u) << run.output;
    }
    EXPECT_THAT(run.output, HasSubstr(c.counted));
  }
}

// Bad folders stop the run before the game starts, with one message and a failing exit code.
TEST(ProgramTest, RefusesToStartWithoutItsFolders) {
  const auto root = FreshFolder("refused");
  // The space in the name makes the row depend on the argument being quoted.
  std::ofstream(root / "a file") << "not a folder";
  struct Case {
    const char* name;
    std::string arguments;
    std::string message;
  };
  const Case cases[] = {
      {"DataDirIsAFile", "--data-dir " + Quoted(root / "a file"),
       "korvane: --data-dir " + (root / "a file").string() + ": cannot keep the saved data there"},
      {"DataDirIsDevNull", "--data-dir /dev/null",
       "korvane: --data-dir /dev/null: cannot keep the saved data there"},
      {"DataDirIsEmpty", "--data-dir ''", "--data-dir: expected a folder, got an empty text"},
      {"AssetsDirMissing", "--assets-dir " + Quoted(root / "nowhere"),
       "korvane: --assets-dir " + (root / "nowhere").string() +
           ": not the game's assets folder: there is no such folder"},
      {"AssetsDirWithoutLevels", "--assets-dir " + Quoted(root),
       "korvane: --assets-dir " + root.string() +
           ": not the game's assets folder: it has no levels/ folder"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ProgramRun run = ProgramRun::Start("--headless --frames 2 " + c.arguments);
    EXPECT_NE(run.exitCode, 0) << run.output;
    EXPECT_EQ(Occurrences(run.output, c.message), 1u) << run.output;
    // The summary line must be absent, which shows that the run stopped before playing and did not
    // merely fail at the end.
    EXPECT_THAT(run.output, Not(HasSubstr("headless:")));
    EXPECT_THAT(run.output, Not(HasSubstr("[error]")));
  }
}

TEST(ProgramTest, AFailedWriteFailsTheRun) {
  const auto data = FreshFolder("full");
  // On Linux /dev/full opens like any file and fails each write for lack of space, so the error
  // appears only when the image is written out.
  const ProgramRun screenshot =
      ProgramRun::Start("--screenshot /dev/full --frames 2 --data-dir " + Quoted(data));
  EXPECT_NE(screenshot.exitCode, 0) << screenshot.output;
  EXPECT_THAT(screenshot.output, HasSubstr("screenshot /dev/full: the file cannot be written: "));
  EXPECT_THAT(screenshot.output, Not(HasSubstr("screenshot: /dev/full")));

  // The order of the redirections matters. Standard error is first pointed at the captured output,
  // and only then is standard output sent to /dev/full; the other way round both would go there
  // and the message would be lost.
  const ProgramRun summary =
      ProgramRun::Shell(Quoted(KORVANE_PROGRAM) + " --headless --frames 2 --data-dir " +
                        Quoted(data) + " 2>&1 >/dev/full");
  EXPECT_NE(summary.exitCode, 0) << summary.output;
  EXPECT_THAT(summary.output, HasSubstr("korvane: the standard output cannot be written"));
}

TEST(ProgramTest, ScreenshotShowsTheSceneAndTheLevelText) {
  const auto data = FreshFolder("screenshot");
  const auto file = data / "shot.png";
  // No --frames here: the default count is the one LevelTextBox steps through, and the two have to
  // stay equal for the box to fit the picture.
  const ProgramRun run =
      ProgramRun::Start("--screenshot " + Quoted(file) + " --data-dir " + Quoted(data));
  ASSERT_EQ(run.exitCode, 0) << run.output;
  const Pixels image = Pixels::Load(file);
  ASSERT_NE(image.data, nullptr) << "not a PNG: " << file;
  EXPECT_EQ(image.width, 540);
  EXPECT_EQ(image.height, 960);

  // Not blank: many colours over the picture, sampled on a grid.
  std::set<int> colours;
  for (int y = 0; y < image.height; y += 8) {
    for (int x = 0; x < image.width; x += 8) {
      const auto c = image.At(x, y);
      // Each channel is cut to 32 steps and packed into 15 bits, so that tiny differences in shade
      // do not count as colours. At 540 by 960 the grid gives 68 * 120 = 8160 samples.
      colours.insert((c[0] / 8) << 10 | (c[1] / 8) << 5 | (c[2] / 8));
    }
  }
  EXPECT_GT(colours.size(), 40u);

  // Text in the level text's box: glyph strokes stand out from the box's background (its most
  // common colour), and a row through them crosses many edges.
  const PixelBox box = LevelTextBox(FreshFolder("layout"), image.width, image.height);
  // Also stops the test when LevelTextBox found no text and returned zeros.
  ASSERT_GT(box.right - box.left, 10);
  ASSERT_GT(box.bottom - box.top, 10);
  std::map<int, int> counts;
  for (int y = box.top; y <= box.bottom; ++y) {
    for (int x = box.left; x <= box.right; ++x) {
      const auto c = image.At(x, y);
      // Only 16 steps per channel, so that slight shading of the background falls into one bucket:
      // (200, 100, 50) becomes 12, 6, 3 and is packed as 0xC63.
      ++counts[(c[0] / 16) << 8 | (c[1] / 16) << 4 | (c[2] / 16)];
    }
  }
  const int common = std::max_element(counts.begin(), counts.end(), [](auto& a, auto& b) {
                       return a.second < b.second;
                     })->first;
  // Unpacks the winning bucket and takes the middle of each step: 0xC63 gives (200, 104, 56). No
  // channel of a pixel in that bucket is more than 8 away from it, far below the 80 that marks a
  // stroke.
  const std::array<int, 3> background{(common >> 8) * 16 + 8, ((common >> 4) & 15) * 16 + 8,
                                      (common & 15) * 16 + 8};
  int strokes = 0;
  int edges = 0;
  for (int y = box.top; y <= box.bottom; ++y) {
    // Each row starts as if on background, so a stroke inside the row adds two edges, one going in
    // and one coming out.
    bool previous = false;
    for (int x = box.left; x <= box.right; ++x) {
      const bool stroke = Difference(image.At(x, y), background) > 80;
      strokes += stroke ? 1 : 0;
      edges += stroke != previous ? 1 : 0;
      previous = stroke;
    }
  }
  const int area = (box.right - box.left + 1) * (box.bottom - box.top + 1);
  // The limits grow with the box: one of 100 by 20 pixels needs more than 40 stroke pixels and
  // fewer than 1400. The edge count tells letters from a single solid shape, which would give at
  // most two edges a row.
  EXPECT_GT(strokes, area / 50) << "too few text pixels in the level text's box";
  EXPECT_LT(strokes, area * 7 / 10) << "the level text's box is filled, not lettered";
  EXPECT_GT(edges, 60) << "no glyph edges in the level text's box";
}

}  // namespace
}  // namespace app
