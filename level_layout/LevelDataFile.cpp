/*
 * Turns layout JSON into a LevelData and registers a folder of such files as resources. Text and
 * file take one path: the JSON reader gives a document or a refusal, BuildLayout walks the array,
 * and ReadPiece fills one piece or says why it cannot. A bad piece costs only itself and a bad
 * file gives an empty layout, never a null one. Templates are looked up during reading, so they
 * must be in the store before the layouts are read.
 */
#include "level_layout/LevelDataFile.h"

#include <fmt/format.h>

#include <charconv>
#include <map>
#include <optional>
#include <string>
#include <system_error>

#include "level_layout/PrefabJsonValue.h"
#include "platform/core/Log.h"
#include "platform/core/Template.h"
#include "platform/data/JsonReader.h"

namespace Korvane::Tools::LevelEditor {

namespace {

// Returns at the first problem, so after false `piece` may be half filled and the caller must drop
// it.
bool ReadPiece(const Json& json, const platform::ResourceStore& resources, LevelObject& piece,
               std::string& problem) {
  if (!json.is_object()) {
    problem = fmt::format("expected an object, found {}", JsonKindName(json));
    return false;
  }
  auto path = json.find("Object");
  // The kind is tested first because get<std::string>() throws on a value that is not a string.
  if (path == json.end() || !path->is_string()) {
    problem = "\"Object\" must name the template's resource path";
    return false;
  }
  piece.Object = resources.Find<platform::Template>(path->get<std::string>());
  if (!piece.Object) {
    problem = fmt::format("no template at \"{}\"", path->get<std::string>());
    return false;
  }
  JsonReadReport report;
  // An absent member keeps its default, but one that is present and unreadable rejects the whole
  // piece.
  if (auto active = json.find("ActiveSelf");
      active != json.end() && !ReadJsonValue(*active, piece.ActiveSelf, {}, report)) {
    problem = "member \"ActiveSelf\": " + report.problem;
    return false;
  }
  // Both forms end as text, since the piece parses its record only when it is placed. What the
  // record holds is therefore not checked here.
  if (auto parameters = json.find("ParametersJSON"); parameters != json.end()) {
    if (parameters->is_string()) {
      piece.ParametersJSON = parameters->get<std::string>();
    } else if (parameters->is_object()) {
      piece.ParametersJSON = parameters->dump(2);
    } else {
      problem = fmt::format("member \"ParametersJSON\": expected an object or a text, found {}",
                            JsonKindName(*parameters));
      return false;
    }
  }
  // The pairs hold pointers, so the loop writes into `piece` itself.
  for (auto [name, transform] : {std::pair{"RootTransfrom", &piece.RootTransfrom},
                                 std::pair{"ChildTransfrom", &piece.ChildTransfrom}}) {
    if (auto found = json.find(name);
        found != json.end() && !ReadJsonValue(*found, *transform, {}, report)) {
      problem = fmt::format("member \"{}\": {}", name, report.problem);
      return false;
    }
  }
  return true;
}

std::shared_ptr<LevelData> BuildLayout(const platform::JsonReading& reading,
                                       const platform::ResourceStore& resources,
                                       std::string_view source) {
  auto layout = std::make_shared<LevelData>();
  if (!reading.document) {
    platform::LogError("Level layout {} cannot be read, the level stays empty: {}", source,
                       reading.refusal);
    return layout;
  }
  const Json& json = *reading.document;
  // end() stands for "not found" when the document is no object, so one test below covers both
  // cases.
  const auto pieces = json.is_object() ? json.find("levelObjects") : json.end();
  if (pieces == json.end() || !pieces->is_array()) {
    platform::LogError("Level layout {} has no \"levelObjects\" array; the level stays empty",
                       source);
    return layout;
  }
  for (std::size_t i = 0; i < pieces->size(); ++i) {
    // A new piece each turn, so nothing of a rejected one carries over. Later pieces close the
    // gap: if piece 1 of 0 to 2 is bad, the layout holds pieces 0 and 2 at indices 0 and 1, while
    // the log gives the index in the file.
    LevelObject piece;
    std::string problem;
    if (!ReadPiece((*pieces)[i], resources, piece, problem)) {
      platform::LogError("Level layout {}: piece {} left out: {}", source, i, problem);
      continue;
    }
    layout->levelObjects.push_back(std::move(piece));
  }
  return layout;
}

}  // namespace

std::shared_ptr<LevelData> ReadLevelData(std::string_view text,
                                         const platform::ResourceStore& resources,
                                         std::string_view source) {
  return BuildLayout(platform::ReadJson(text), resources, source);
}

std::shared_ptr<LevelData> ReadLevelDataFile(const std::filesystem::path& file,
                                             const platform::ResourceStore& resources) {
  return BuildLayout(platform::ReadJsonFile(file), resources, file.string());
}

int AddLevelFolder(platform::ResourceStore& resources, const std::filesystem::path& folder,
                   std::string_view resourceFolder) {
  std::error_code error;
  std::filesystem::directory_iterator entries(folder, error);
  if (error) {
    platform::LogError("Level folder {} cannot be read: {}", folder.string(), error.message());
    return 0;
  }
  // Sorted by number, as a directory is listed in no set order. A number is kept once: of "Level
  // 1.json" and "Level 01.json", the first one met stays.
  std::map<int, std::filesystem::path> files;
  for (const auto& entry : entries) {
    // Subfolders are passed over without a warning.
    if (!entry.is_regular_file(error)) {
      continue;
    }
    if (auto number = LevelFileNumber(entry.path())) {
      files.emplace(*number, entry.path());
    } else {
      platform::LogWarning("{} is not named \"Level N.json\" (N from 1); skipped",
                           entry.path().string());
    }
  }
  // The one place the two numberings meet: files count from 1 as the HUD shows levels, the
  // level manager's resource index from 0 (docs/level_layout.md).
  for (const auto& [number, file] : files) {
    // "Level 3.json" is added as "Level 2". A file that cannot be read is added too, as an empty
    // layout, and counts in the result.
    resources.Add(fmt::format("{}/Level {}", resourceFolder, number - 1),
                  ReadLevelDataFile(file, resources));
  }
  return static_cast<int>(files.size());
}

std::optional<int> LevelFileNumber(const std::filesystem::path& file) {
  const std::string name = file.filename().string();
  constexpr std::string_view kPrefix = "Level ";
  constexpr std::string_view kSuffix = ".json";
  // An equal length is refused as well, so at least one character is left for the number: "Level
  // .json" has 11, just the prefix's 6 and the suffix's 5.
  if (name.size() <= kPrefix.size() + kSuffix.size() || !name.starts_with(kPrefix) ||
      !name.ends_with(kSuffix)) {
    return std::nullopt;
  }
  const char* first = name.data() + kPrefix.size();
  const char* last = name.data() + name.size() - kSuffix.size();
  int number = 0;
  const auto parsed = std::from_chars(first, last, number);
  // The whole middle must be the number: "Level 2b.json" stops at the b, short of `last`. A number
  // too large for int sets an error, while 0 and -1 parse and fail the last test.
  if (parsed.ec != std::errc() || parsed.ptr != last || number < 1) {
    return std::nullopt;
  }
  return number;
}

}  // namespace Korvane::Tools::LevelEditor
