// The replay reader over any file: it never throws or crashes, a refusal says why, and a replay
// it reads writes back to a file that reads as the same replay (written again, byte for byte the
// same file). A mutated replay hardly ever keeps its checksum right, so an input that is a JSON
// object is also read with its checksum and program version made right, to reach what lies
// behind them.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

#include "app/common/ProgramVersion.h"
#include "app/replays/ContentHash.h"
#include "app/replays/ReplayFile.h"
#include "fuzz/support/FuzzBytes.h"
#include "fuzz/support/FuzzCheck.h"
#include "fuzz/support/ScratchFolder.h"
#include "platform/data/JsonReader.h"

namespace {

std::string Contents(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void Check(const fuzz::ScratchFolder& folder, const std::filesystem::path& file) {
  const app::ReplayFile::Reading reading = app::ReplayFile::Read(file);
  if (!reading.replay) {
    fuzz::Require(!reading.refusal.empty(), "a refusal says why");
    return;
  }
  fuzz::Require(reading.refusal.empty(), "a replay comes without a refusal");
  fuzz::Require(reading.replay->FrameCount() <= app::ReplayFile::kMostFrames,
                "a replay holds at most the most frames");
  const std::filesystem::path written = folder.Path() / "written.json";
  fuzz::Require(reading.replay->Write(written).empty(), "a replay read can be written");
  const app::ReplayFile::Reading again = app::ReplayFile::Read(written);
  fuzz::Require(again.replay != nullptr, "a written replay reads again");
  const std::filesystem::path rewritten = folder.Path() / "rewritten.json";
  fuzz::Require(again.replay->Write(rewritten).empty(), "a replay read again can be written");
  fuzz::Require(Contents(rewritten) == Contents(written),
                "a written replay reads back as the same replay");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const fuzz::ScratchFolder folder;
  folder.Empty();
  const std::string_view text = fuzz::AsText(data, size);
  Check(folder, folder.Write("input.json", text));

  platform::JsonReading reading = platform::ReadJson(text);
  if (!reading.document || !reading.document->is_object()) {
    return 0;
  }
  // The checksum as the writer makes it: over the compact text of the rest of the document.
  platform::Json& document = *reading.document;
  document["program"] = std::string(app::kProgramVersion);
  document.erase("checksum");
  app::ContentHash hash;
  hash.Add(document.dump());
  document["checksum"] = hash.Hex();
  Check(folder, folder.Write("stamped.json", document.dump()));
  return 0;
}
