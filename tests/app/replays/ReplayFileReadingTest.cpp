/*
 * Checks what ReplayFile::Read accepts and how it words each refusal. A small valid replay is
 * built as JSON, changed in one place, sealed with a checksum worked out here independently of the
 * reader, written to a scratch file and read back. A reading holds either a replay or a refusal
 * text. The order matters: a change made after sealing is caught by the checksum, so a case aimed
 * at a later check has to be sealed after its change.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "app/common/ProgramCommand.h"
#include "app/common/ProgramVersion.h"
#include "app/replays/AssetDigest.h"
#include "app/replays/ReplayFile.h"
#include "platform/data/JsonReader.h"

namespace app {
namespace {

using platform::Json;

// The checksum as the file format describes it: FNV-1a 64 over the document's compact text
// without the checksum member, as 16 hex digits.
std::string ChecksumOf(Json document) {
  // The document came by value, so the caller's keeps its checksum. Erasing it here lets an
  // already sealed document be summed again with the same result.
  document.erase("checksum");
  std::uint64_t hash = 14695981039346656037ull;
  for (const char byte : document.dump()) {
    // Without the cast, a byte from 0x80 up could be sign-extended where char is signed and flip
    // the upper 56 bits of the hash too.
    hash ^= static_cast<unsigned char>(byte);
    hash *= 1099511628211ull;
  }
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string hex(16, '0');
  // Fills from the right, lowest four bits first, so small sums keep their leading zeros: 0x1f
  // becomes fourteen zeros and then "1f".
  for (int i = 15; i >= 0; --i, hash >>= 4) {
    hex[static_cast<std::size_t>(i)] = kDigits[hash & 0xf];
  }
  return hex;
}

// Changes made after this call leave a checksum that no longer matches.
Json Sealed(Json document) {
  document["checksum"] = ChecksumOf(document);
  return document;
}

// A recording of three frames: a window, a finger down and up.
Json SmallReplay() {
  // Comes without a checksum; Sealed adds it. Only the first frame has a "dt", which the later
  // ones take over, and the assets' total must be that of an empty file list because "files" is
  // empty.
  return Json{
      {"format", "korvane replay"},
      {"version", 1},
      {"program", std::string(kProgramVersion)},
      {"recordedIn", "headless"},
      {"seed", 3},
      {"steer", "none"},
      {"playerBot", false},
      {"remote", {{"dataFolder", Json::array()}, {"commandLine", Json::array({"Debugger=true"})}}},
      {"saved", {{"Money", {{"int", 75}}}}},
      {"assets", {{"total", AssetDigest::OfFiles({}).Total()}, {"files", Json::object()}}},
      {"frameCount", 3},
      {"digest", "3 frames, level 1, money 75, row -1, path 0000000000000000"},
      {"frames", Json::array({Json{{"dt", 0.25}, {"window", {540, 960}}},
                              Json{{"in", Json::array({Json::array({"down", 1, 10.5, 20})})}},
                              Json{{"in", Json::array({Json::array({"up", 1, 10.5, 20})})}}})},
  };
}

// A folder of this test process, removed with what it holds when the test ends.
class ScratchFolder {
 public:
  // The process id keeps test processes that run side by side apart, but two of these alive at
  // once in one process would share a folder, and the second would empty the first. Clearing first
  // removes what a crashed run with the same id left behind.
  ScratchFolder()
      : path_(std::filesystem::temp_directory_path() /
              ("korvane-replay-reading-" + std::to_string(getpid()))) {
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
  }
  // The error_code overload reports failure without throwing filesystem errors, which would end
  // the program if they left a destructor.
  ~ScratchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  // A copy would delete the folder while the other still uses it.
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  std::filesystem::path Holding(const std::string& text) const {
    const std::filesystem::path file = path_ / "run.json";
    // The unnamed stream closes at the end of this statement, so the text is on file before the
    // path is returned. A second call overwrites the first one's text.
    std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
    return file;
  }

 private:
  std::filesystem::path path_;
};

// The reading is complete before the folder goes, as the return value is made ahead of the
// destructor.
ReplayFile::Reading ReadText(const std::string& text) {
  const ScratchFolder folder;
  return ReplayFile::Read(folder.Holding(text));
}

TEST(ReplayFileReadingTest, ASmallReplayReadsWhole) {
  // Written with indentation although the checksum is over the compact text, so the layout of the
  // file must not count.
  const ReplayFile::Reading reading = ReadText(Sealed(SmallReplay()).dump(2));
  ASSERT_NE(reading.replay, nullptr) << reading.refusal;
  const ReplayFile& replay = *reading.replay;
  EXPECT_EQ(replay.FrameCount(), 3u);
  EXPECT_EQ(replay.seed, 3u);
  EXPECT_EQ(replay.RemoteLayers(), std::vector<std::string>{"Debugger=true"});
  EXPECT_EQ(std::get<int>(replay.savedValues.at("Money")), 75);
  ASSERT_TRUE(replay.frames[0].window.has_value());
  EXPECT_EQ(*replay.frames[0].window, (PixelSize{540, 960}));
  // The third frame has no "dt" of its own and still runs at the first frame's 0.25. Binary floats
  // hold 0.25 and 10.5 exactly, so plain equality works.
  EXPECT_EQ(replay.frames[2].frameTime, 0.25f);
  ASSERT_EQ(replay.frames[1].events.size(), 1u);
  EXPECT_EQ(replay.frames[1].events[0].position.x, 10.5f);
}

// One change to the small replay (sealed again unless `reseal` is false) and how the reader
// refuses it.
struct Spoiled {
  const char* name;
  std::function<void(Json&)> change;
  // A bare pointer: a text built at run time must outlive the tests, as kOtherProgram does.
  const char* refusal;
  // Set to false where the checksum itself is the subject or the refusal comes before it is
  // compared. The other cases need a matching one to reach the check they aim at.
  bool reseal = true;
};

class ReplayFileRefusalTest : public ::testing::TestWithParam<Spoiled> {};

TEST_P(ReplayFileRefusalTest, RefusesSayingWhy) {
  Json document = SmallReplay();
  GetParam().change(document);
  const std::string text = (GetParam().reseal ? Sealed(document) : document).dump(2);
  const ReplayFile::Reading reading = ReadText(text);
  EXPECT_EQ(reading.replay, nullptr);
  // The whole text is compared, so rewording a refusal in the reader means changing it here.
  EXPECT_EQ(reading.refusal, GetParam().refusal);
}

// Returns a reference into the document, so erasing or setting a member through it changes the
// replay itself.
Json& Frame(Json& document, std::size_t index) {
  return document["frames"][index];
}

// Kept at namespace scope because the case below holds only its c_str().
const std::string kOtherProgram =
    "it was recorded by korvane 0.0.9; this is korvane " + std::string(kProgramVersion);

const std::string kUnknownCommand = "the file is damaged: 'fly' is no command; the commands are " +
                                    std::string(ProgramCommand::kList);

// The case names become test names, which googletest wants unique and made of letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Documents, ReplayFileRefusalTest,
    ::testing::Values(
        Spoiled{"NoReplay",
                [](Json& d) {
                  // An array cannot carry a "checksum" member, so this one goes in unsealed.
                  d = Json::array({1, 2});
                },
                "the file is damaged: it is no korvane replay", false},
        Spoiled{"AnotherFormat", [](Json& d) { d["format"] = "korvane save"; },
                "the file is damaged: it is no korvane replay"},
        // The versions come before the checksum, which another version may sum otherwise.
        Spoiled{"AnotherFormatVersion", [](Json& d) { d["version"] = 2; },
                "it is a replay of format version 2; this program plays version 1", false},
        Spoiled{"AnotherProgramVersion", [](Json& d) { d["program"] = "0.0.9"; },
                kOtherProgram.c_str(), false},
        Spoiled{"AChangedByte",
                [](Json& d) {
                  // Sealed with seed 3 and then changed to 4, so the stored checksum belongs to
                  // the old contents.
                  d = Sealed(d);
                  d["seed"] = 4;
                },
                "the file is damaged: its checksum does not match its contents", false},
        Spoiled{"NoChecksum", [](Json& d) { d.erase("checksum"); },
                "the file is damaged: \"checksum\" is missing", false},
        Spoiled{"AMemberMissing", [](Json& d) { d.erase("seed"); },
                "the file is damaged: \"seed\" is missing"},
        Spoiled{"ANegativeSeed", [](Json& d) { d["seed"] = -1; },
                "the file is damaged: \"seed\" must be a whole number from 0"},
        Spoiled{"AnUnknownSteer", [](Json& d) { d["steer"] = "zigzag"; },
                "the file is damaged: \"steer\" is 'zigzag', neither none nor sine"},
        Spoiled{"APlayerBotOfTheWrongKind", [](Json& d) { d["playerBot"] = "yes"; },
                "the file is damaged: \"playerBot\" must be true or false"},
        Spoiled{"ARemoteValueThatIsNoAssignment",
                [](Json& d) { d["remote"]["commandLine"] = Json::array({"=true"}); },
                "the file is damaged: \"commandLine\" holds '=true', which is not KEY=VALUE"},
        Spoiled{"ASavedValueOfNoKind", [](Json& d) { d["saved"]["Money"] = 75; },
                "the file is damaged: saved value \"Money\" must be {\"int\": N} or "
                "{\"float\": X}"},
        Spoiled{"AssetsWhoseTotalIsNotTheirs",
                [](Json& d) { d["assets"]["files"]["levels/Level 1.json"] = "0123456789abcdef"; },
                "the file is damaged: the assets' total does not match their files"},
        Spoiled{"AFirstFrameWithoutItsTime", [](Json& d) { Frame(d, 0).erase("dt"); },
                "the file is damaged: the first frame has no \"dt\""},
        Spoiled{"AFrameTimeNoFloatHolds", [](Json& d) { Frame(d, 0)["dt"] = 1e39; },
                "the file is damaged: \"dt\" must be a number a float holds"},
        Spoiled{"AWindowBeyondItsLargest",
                [](Json& d) {
                  // One above the largest width allowed.
                  Frame(d, 0)["window"] = {65536, 960};
                },
                "the file is damaged: a width must be a whole number from 1 to 65535"},
        Spoiled{"ARepeatBeyondTheMostFrames", [](Json& d) { Frame(d, 0)["n"] = 100'000'001; },
                "the file is damaged: \"n\" must be a whole number from 1 to 100000000"},
        Spoiled{"RepeatsThatAddUpBeyondTheMostFrames",
                [](Json& d) {
                  // Each repeat is within the limit of 100,000,000 for a single frame entry; only
                  // their sum, 120,000,000, is over it.
                  d["frames"] =
                      Json::array({Json{{"dt", 0.25}, {"n", 60'000'000}}, Json{{"n", 60'000'000}}});
                },
                "the file is damaged: it holds more than 100000000 frames"},
        Spoiled{"ARepeatedFrameWithInput", [](Json& d) { Frame(d, 1)["n"] = 2; },
                "the file is damaged: only idle frames repeat"},
        Spoiled{"AButtonBeyondTheMiddle",
                [](Json& d) {
                  // Buttons run from 0 to 2, so 3 is the first one refused.
                  Frame(d, 1)["in"] = Json::array({Json::array({"press", 3})});
                },
                "the file is damaged: a button must be a whole number from 0 to 2"},
        Spoiled{"AnUnknownEvent",
                [](Json& d) {
                  Frame(d, 1)["in"] = Json::array({Json::array({"jump", 1})});
                },
                "the file is damaged: \"jump\" is no kind of input event"},
        Spoiled{"AFingerEventWithoutItsPlace",
                [](Json& d) {
                  // The finger's id is there, but x and y are not.
                  Frame(d, 1)["in"] = Json::array({Json::array({"down", 1})});
                },
                "the file is damaged: a \"down\" event holds a finger and x, y"},
        Spoiled{"AnUnknownCommand", [](Json& d) { Frame(d, 1)["do"] = Json::array({"fly"}); },
                kUnknownCommand.c_str()},
        Spoiled{"AFrameCountThatIsNotItsFrames", [](Json& d) { d["frameCount"] = 5; },
                "the file is damaged: it says 5 frames and holds 3"}),
    [](const ::testing::TestParamInfo<Spoiled>& test) { return test.param.name; });

// Texts that are no document at all, and a file that is not there.
TEST(ReplayFileReadingTest, RefusesWhatIsNoDocument) {
  const std::string sealed = Sealed(SmallReplay()).dump();
  // One level deeper than allowed, with the brackets balanced, so that depth is the only thing
  // wrong with it.
  const std::string tooDeep =
      std::string(platform::kMaxJsonDepth + 1, '[') + std::string(platform::kMaxJsonDepth + 1, ']');
  for (const std::string& text :
       {std::string("no json"), sealed.substr(0, sealed.size() / 2), tooDeep}) {
    const ReplayFile::Reading reading = ReadText(text);
    EXPECT_EQ(reading.replay, nullptr);
    // A search backwards from position 0 can match only at the start, so this tests the prefix;
    // the rest of the wording differs with the text.
    EXPECT_EQ(reading.refusal.rfind("the file is damaged: it ", 0), 0u) << reading.refusal;
  }
  const ScratchFolder folder;
  // Holding creates the folder and run.json, so only the file asked for is absent.
  const ReplayFile::Reading missing =
      ReplayFile::Read(folder.Holding("{}").parent_path() / "none.json");
  // A missing file is not called damaged, unlike the texts above.
  EXPECT_EQ(missing.refusal, "there is no such file");
}

}  // namespace
}  // namespace app
