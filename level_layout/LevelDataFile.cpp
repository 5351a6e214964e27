/*
 * Turns level layout JSON into LevelData and registers a folder of such files as numbered
 * resources. Text and files both go through BuildLayout, which checks the document's shape and
 * hands each array element to ReadPiece; problems are logged, and the caller gets a layout that
 * may be empty but is not null. AddLevelFolder takes its numbers from LevelFileNumber, reads the
 * files in ascending order and leaves out a layout without pieces. Templates are looked up while
 * pieces are read, so they must be in the resource store before any layout is loaded.
 */
#include "level_layout/LevelDataFile.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <map>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "level_layout/PrefabJsonValue.h"
#include "platform/core/Log.h"
#include "platform/core/Template.h"
#include "platform/data/JsonReader.h"

namespace Korvane::Tools::LevelEditor {

namespace {

// Fills `piece` member by member and stops at the first problem, so on false it may be half filled
// and must be dropped. `problem` is set on each false return.
bool ReadPiece(const Json& json, const platform::ResourceStore& resources, LevelObject& piece,
               std::string& problem) {
  if (!json.is_object()) {
    problem = fmt::format("expected an object, found {}", JsonKindName(json));
    return false;
  }
  auto path = json.find("Object");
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
  if (auto active = json.find("ActiveSelf");
      active != json.end() && !ReadJsonValue(*active, piece.ActiveSelf, {}, report)) {
    problem = "member \"ActiveSelf\": " + report.problem;
    return false;
  }
  // Both accepted forms end as text: a string is taken over as it is, without being parsed here,
  // and an object is dumped back to JSON. Any other kind, null included, refuses the whole piece.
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
  // The pairs hold pointers, so although each pair is copied, the values read land in `piece`
  // itself.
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
  // A document that is not an object is given the end iterator too, so the next test covers it
  // together with a missing member.
  const auto pieces = json.is_object() ? json.find("levelObjects") : json.end();
  if (pieces == json.end() || !pieces->is_array()) {
    platform::LogError("Level layout {} has no \"levelObjects\" array; the level stays empty",
                       source);
    return layout;
  }
  // The array's raw length counts, including elements that would be refused later; exactly 5000
  // still passes.
  if (pieces->size() > kMostLevelPieces) {
    platform::LogError(
        "Level layout {} has {} pieces, more than the {} allowed; the level stays empty", source,
        pieces->size(), kMostLevelPieces);
    return layout;
  }
  for (std::size_t i = 0; i < pieces->size(); ++i) {
    // A fresh piece each time keeps what a refused element had already filled in from leaking into
    // the next one.
    LevelObject piece;
    std::string problem;
    if (!ReadPiece((*pieces)[i], resources, piece, problem)) {
      // The index is the element's place in the file's array, from 0. It runs ahead of the place
      // in `levelObjects` once a piece has been left out.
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
  if (text.size() > kMostLevelFileBytes) {
    // A reading without a document sends the oversized text down the same path as unparsable JSON:
    // one logged error and an empty layout.
    return BuildLayout(
        {std::nullopt, fmt::format("it is larger than the {} bytes allowed", kMostLevelFileBytes)},
        resources, source);
  }
  return BuildLayout(platform::ReadJson(text), resources, source);
}

std::shared_ptr<LevelData> ReadLevelDataFile(const std::filesystem::path& file,
                                             const platform::ResourceStore& resources) {
  return BuildLayout(platform::ReadJsonFile(file, kMostLevelFileBytes), resources, file.string());
}

int AddLevelFolder(platform::ResourceStore& resources, const std::filesystem::path& folder,
                   std::string_view resourceFolder) {
  std::error_code error;
  std::filesystem::directory_iterator entries(folder, error);
  if (error) {
    platform::LogError("Level folder {} cannot be read: {}", folder.string(), error.message());
    return 0;
  }
  // Directory order is unspecified, so the map puts the files in numeric order: 2 comes before 10,
  // which sorting by name would reverse.
  std::map<int, std::vector<std::filesystem::path>> files;
  for (const auto& entry : entries) {
    if (auto number = LevelFileNumber(entry.path())) {
      files[*number].push_back(entry.path());
    } else if (entry.is_regular_file(error)) {
      platform::LogWarning("{} is not named \"Level N.json\" (N from 1); skipped",
                           entry.path().string());
    }
  }
  // The one place the two numberings meet: files count from 1 as the HUD shows levels, the
  // level manager's resource index from 0 (docs/level_layout.md). A level that can never end is
  // left out, so the next playable one takes its place.
  int registered = 0;
  // The lowest file number not yet accounted for. With files 1, 3 and 4, number 2 is logged as
  // missing and the three files become indices 0, 1 and 2.
  int expected = 1;
  for (auto& [number, paths] : files) {
    for (; expected < number; ++expected) {
      platform::LogError("Level {}: {} is missing; the game goes on to the next level", expected,
                         (folder / fmt::format("Level {}.json", expected)).string());
    }
    // Moved on before the checks below, so a number whose files are then rejected is not also
    // reported as missing.
    expected = number + 1;
    if (paths.size() > 1) {
      std::sort(paths.begin(), paths.end());
      std::string names;
      for (const std::filesystem::path& path : paths) {
        names += (names.empty() ? "" : " and ") + path.string();
      }
      platform::LogError("Level {}: {} have one number; neither is played", number, names);
      continue;
    }
    const std::filesystem::path& file = paths.front();
    std::shared_ptr<LevelData> layout = ReadLevelDataFile(file, resources);
    if (layout->levelObjects.empty()) {
      platform::LogError("Level {}: {} has no piece to play; the game goes on to the next level",
                         number, file.string());
      continue;
    }
    resources.Add(fmt::format("{}/Level {}", resourceFolder, registered), std::move(layout));
    // Counts only after a layout is added, which keeps the resource indices free of gaps.
    ++registered;
  }
  if (registered == 0) {
    platform::LogError("Level folder {} has no playable level", folder.string());
  }
  return registered;
}

std::optional<int> LevelFileNumber(const std::filesystem::path& file) {
  const std::string name = file.filename().string();
  constexpr std::string_view kPrefix = "Level ";
  constexpr std::string_view kSuffix = ".json";
  // The strict size comparison leaves at least one character between prefix and suffix for the
  // number.
  if (name.size() <= kPrefix.size() + kSuffix.size() || !name.starts_with(kPrefix) ||
      !name.ends_with(kSuffix)) {
    return std::nullopt;
  }
  const char* first = name.data() + kPrefix.size();
  const char* last = name.data() + name.size() - kSuffix.size();
  int number = 0;
  const auto parsed = std::from_chars(first, last, number);
  // The whole middle part must be digits: "Level 5a.json" stops before `last`, "Level -3.json"
  // parses but is below 1, and a number too large for int sets `ec`.
  if (parsed.ec != std::errc() || parsed.ptr != last || number < 1) {
    return std::nullopt;
  }
  return number;
}

}  // namespace Korvane::Tools::LevelEditor
