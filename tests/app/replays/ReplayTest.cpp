/*
 * Runs the whole program on command lines and judges it by exit code and output: a replay must
 * reach the digest of its recording, and a spoiled one must be refused before it prints any. The
 * tests share one recording, made on first use, and each spoils only copies of it. The replays get
 * fresh data folders, so saved progress can reach them only through the replay file. The last test
 * covers a replay that is accepted but ends differently.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <stb_image.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "app/replays/ReplayFile.h"
#include "tests/app/support/ProgramRun.h"

namespace app {
namespace {

using testing::FreshFolder;
using ::testing::HasSubstr;
using ::testing::Not;
using testing::ProgramRun;
using testing::Quoted;

std::string Contents(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  // A file that cannot be opened gives an empty text, which Replaced then reports as a text not
  // found.
  text << in.rdbuf();
  return text.str();
}

void Write(const std::filesystem::path& file, const std::string& text) {
  std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
}

// The text with its first `from` made `to`; the test fails when there is none.
std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  const std::size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  // The text comes back unchanged after a miss, since replace would throw on npos.
  return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

// The line of `output` that starts with `start`, or nothing.
std::string LineStarting(const std::string& output, std::string_view start) {
  std::istringstream lines(output);
  for (std::string line; std::getline(lines, line);) {
    if (line.starts_with(start)) {
      return line;
    }
  }
  // Two outputs that both lack the line would compare equal, so a caller has to check that one of
  // them has it.
  return {};
}

// The lines the bot prints while it plays (levels loaded, started, finished, bought).
std::string BotLines(const std::string& output) {
  std::istringstream lines(output);
  std::string kept;
  for (std::string line; std::getline(lines, line);) {
    // Other lines, such as "replay recorded: ", may differ between a recording and its replay and
    // are dropped.
    if (line.starts_with("level ") || line.starts_with("shop: ") || line.starts_with("wheel: ")) {
      kept += line + "\n";
    }
  }
  return kept;
}

// One recording for every test: a sine-steered headless run that starts from saved progress
// (level 1 won), in a copy of the assets, so the replay must bring its own saved values.
struct Recording {
  std::filesystem::path root;
  std::filesystem::path assets;
  std::filesystem::path file;
  ProgramRun run;

  static const Recording& Get() {
    // Made once per process, by whichever test asks first. A failed expectation in Make is
    // reported in that test alone, which is why others check the run's exit code themselves.
    static const Recording recording = Make();
    return recording;
  }

  // The replay's arguments, with a data folder of its own that has never been played.
  std::string Replay(const std::filesystem::path& replay, std::string_view name) const {
    // The name picks the data folder, so tests should pass different ones. No seed or steering is
    // passed, as those come from the file.
    return "--replay " + Quoted(replay) + " --assets-dir " + Quoted(assets) + " --data-dir " +
           Quoted(FreshFolder(std::string("replay-data-") + std::string(name)));
  }

 private:
  static Recording Make() {
    Recording recording;
    recording.root = FreshFolder("replay");
    recording.assets = recording.root / "assets";
    std::filesystem::copy(KORVANE_ASSETS_DIR, recording.assets,
                          std::filesystem::copy_options::recursive);
    const std::filesystem::path data = recording.root / "data";
    const std::string folders =
        " --assets-dir " + Quoted(recording.assets) + " --data-dir " + Quoted(data);
    // This run must come first: it wins level 1 and leaves the progress in the data folder, from
    // which the recorded run below starts on level 2.
    const ProgramRun firstLevel =
        ProgramRun::Start("--headless --frames 3600 --steer sine" + folders);
    // An EXPECT because googletest's ASSERT macros return without a value, which a function
    // returning a Recording cannot do.
    EXPECT_THAT(firstLevel.output, HasSubstr("level 2 loaded")) << firstLevel.output;
    recording.file = recording.root / "run.json";
    recording.run = ProgramRun::Start("--headless --frames 1500 --steer sine --seed 11" + folders +
                                      " --record " + Quoted(recording.file));
    return recording;
  }
};

TEST(ReplayTest, AReplayPrintsTheDigestOfItsRecording) {
  const Recording& recording = Recording::Get();
  ASSERT_EQ(recording.run.exitCode, 0) << recording.run.output;
  const std::string digest = LineStarting(recording.run.output, "digest: ");
  // Also proves that the line is there, as two missing digests would pass the comparison below.
  EXPECT_THAT(digest, ::testing::StartsWith("digest: 1500 frames, level 2, money "));
  EXPECT_THAT(recording.run.output, HasSubstr("replay recorded: "));

  const ProgramRun replay =
      ProgramRun::Start("--headless " + recording.Replay(recording.file, "headless"));
  EXPECT_EQ(replay.exitCode, 0) << replay.output;
  EXPECT_EQ(LineStarting(replay.output, "digest: "), digest) << replay.output;
  // The digest sums up the end of the run; these lines compare the events on the way there, in
  // order.
  EXPECT_EQ(BotLines(replay.output), BotLines(recording.run.output));
}

TEST(ReplayTest, AFrameOfAReplayIsDrawn) {
  const Recording& recording = Recording::Get();
  const std::filesystem::path picture = recording.root / "frame.png";
  // Stops at frame 600 of 1500, so the digest printed is that of the 600th frame and not the
  // recording's.
  const ProgramRun replay = ProgramRun::Start("--screenshot " + Quoted(picture) + " --frames 600 " +
                                              recording.Replay(recording.file, "screenshot"));
  EXPECT_EQ(replay.exitCode, 0) << replay.output;
  EXPECT_THAT(replay.output, HasSubstr("digest: 600 frames, level 2"));
  int width = 0;
  int height = 0;
  int channels = 0;
  // Reads only the picture's header and returns 1 when it knows the format.
  EXPECT_EQ(stbi_info(picture.c_str(), &width, &height, &channels), 1);
  EXPECT_EQ(width, 540);
  EXPECT_EQ(height, 960);
}

TEST(ReplayTest, TheCommandLineKeepsTheRecordingsOwnSettings) {
  // Seed, steering and remote values are part of a replay, so giving them again beside --replay
  // ends the run with an error.
  for (const char* arguments :
       {"--replay r.json --seed 3 --headless", "--replay r.json --steer sine --headless",
        "--replay r.json --remote Debugger=true --headless",
        "--replay r.json --record s.json --headless", "--record '' --headless"}) {
    const ProgramRun run = ProgramRun::Start(arguments);
    EXPECT_NE(run.exitCode, 0) << arguments << "\n" << run.output;
    EXPECT_THAT(run.output, Not(HasSubstr("digest: "))) << arguments;
  }
}

// A way to spoil the replay (or its data) and what the refusal says. `spoil` makes the spoiled
// copy in `folder` and returns the run's arguments.
struct Refusal {
  const char* name;
  // Called inside the test, not when the cases are listed, so the recording is made only once a
  // test runs.
  std::function<std::string(const Recording&, const std::filesystem::path& folder)> spoil;
  // Only a part of the output, so it can stop before wording that varies.
  const char* says;
};

class ReplayRefusalTest : public ::testing::TestWithParam<Refusal> {};

TEST_P(ReplayRefusalTest, IsRefusedSayingWhy) {
  const Recording& recording = Recording::Get();
  // With a failed recording, the run below could be refused for a reason other than the spoiling.
  ASSERT_EQ(recording.run.exitCode, 0) << recording.run.output;
  const std::filesystem::path folder = FreshFolder(std::string("refusal-") + GetParam().name);
  const ProgramRun run = ProgramRun::Start("--headless " + GetParam().spoil(recording, folder));
  EXPECT_EQ(run.exitCode, 1) << run.output;
  EXPECT_THAT(run.output, HasSubstr("korvane: cannot replay"));
  EXPECT_THAT(run.output, HasSubstr(GetParam().says)) << run.output;
  EXPECT_THAT(run.output, Not(HasSubstr("digest: ")));
}

// The recording with one text in it changed.
std::string Edited(const Recording& recording, const std::filesystem::path& folder,
                   const std::string& from, const std::string& to) {
  const std::filesystem::path copy = folder / "run.json";
  // The stored checksum stays as it was. An edited version is still refused for the version, which
  // shows that the versions are looked at before the checksum.
  Write(copy, Replaced(Contents(recording.file), from, to));
  return recording.Replay(copy, folder.filename().string());
}

INSTANTIATE_TEST_SUITE_P(
    Replays, ReplayRefusalTest,
    ::testing::Values(
        Refusal{"OnOtherLevelData",
                [](const Recording& recording, const std::filesystem::path& folder) {
                  // Works on a second copy, because the other tests replay against
                  // recording.assets.
                  const std::filesystem::path assets = folder / "assets";
                  std::filesystem::copy(recording.assets, assets,
                                        std::filesystem::copy_options::recursive);
                  const std::filesystem::path level = assets / "levels" / "Level 2.json";
                  Write(level, Replaced(Contents(level), "[0, 0, -20]", "[0, 0, -21]"));
                  // Put together by hand, as Recording::Replay would name the unchanged assets.
                  // The replay file itself is intact here.
                  return "--replay " + Quoted(recording.file) + " --assets-dir " + Quoted(assets) +
                         " --data-dir " + Quoted(folder / "data");
                },
                "recorded with other game data in the assets folder: levels/Level 2.json changed"},
        Refusal{"WithADamagedFrame",
                [](const Recording& recording, const std::filesystem::path& folder) {
                  // Turns the leading 5 of a finger's x into a 6, say 500 into 600. That is still
                  // valid JSON with a usable number, so the checksum has to catch it. The text
                  // searched for depends on the writer putting no spaces inside an event.
                  return Edited(recording, folder, "[\"move\",1,5", "[\"move\",1,6");
                },
                "the file is damaged: its checksum does not match its contents"},
        Refusal{"CutShort",
                [](const Recording& recording, const std::filesystem::path& folder) {
                  const std::filesystem::path copy = folder / "run.json";
                  const std::string text = Contents(recording.file);
                  // Where the cut falls depends on the recording, so only the start of the refusal
                  // is expected.
                  Write(copy, text.substr(0, text.size() / 2));
                  return recording.Replay(copy, "cut");
                },
                "the file is damaged: "},
        Refusal{"OfAnotherFormatVersion",
                [](const Recording& recording, const std::filesystem::path& folder) {
                  return Edited(recording, folder, "\"version\": 1,", "\"version\": 2,");
                },
                "it is a replay of format version 2; this program plays version 1"},
        Refusal{"OfAnotherProgramVersion",
                [](const Recording& recording, const std::filesystem::path& folder) {
                  // Puts "0.0.1-" in front of the real version, and the expected text stops at the
                  // dash, so the case holds whatever the program's version is.
                  return Edited(recording, folder, "\"program\": \"", "\"program\": \"0.0.1-");
                },
                "it was recorded by korvane 0.0.1-"},
        Refusal{"ThatIsMissing",
                [](const Recording& recording, const std::filesystem::path& folder) {
                  return recording.Replay(folder / "none.json", "missing");
                },
                "there is no such file"},
        Refusal{"ForMoreFramesThanItHolds",
                [](const Recording& recording, const std::filesystem::path&) {
                  // One frame more than the recording's 1500.
                  return "--frames 1501 " + recording.Replay(recording.file, "frames");
                },
                "it holds 1500 frames, fewer than --frames 1501"}),
    [](const ::testing::TestParamInfo<Refusal>& test) { return test.param.name; });

// A replay whose recorded end was not this program's: a run that plays differently is caught
// at its end instead of passing for a faithful replay.
TEST(ReplayTest, AReplayThatEndsOtherwiseFailsTheRun) {
  const Recording& recording = Recording::Get();
  ReplayFile::Reading reading = ReplayFile::Read(recording.file);
  ASSERT_NE(reading.replay, nullptr) << reading.refusal;
  // Goes through ReplayFile rather than Edited: a text edit would leave the old checksum and be
  // refused at the start, while this replay has to be accepted and played to its end.
  ReplayFile other = *reading.replay;
  other.digest = "1500 frames, level 9, money 1, row 9, path 0000000000000000";
  const std::filesystem::path folder = FreshFolder("replay-otherwise");
  // Write returns an empty text on success and the error otherwise.
  ASSERT_EQ(other.Write(folder / "run.json"), "");
  const ProgramRun run =
      ProgramRun::Start("--headless " + recording.Replay(folder / "run.json", "otherwise"));
  EXPECT_EQ(run.exitCode, 1) << run.output;
  EXPECT_THAT(run.output, HasSubstr("korvane: the replay went another way than its recording"));
}

}  // namespace
}  // namespace app
