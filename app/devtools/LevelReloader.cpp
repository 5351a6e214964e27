/*
 * Checks a level file in full before changing anything in the game, then swaps the new layout into
 * the resources. Reload has ProblemOf check the JSON and count the listed pieces, then compares
 * that count with what ReadLevelData could place. A failure in either step ends in one message for
 * both the log and the notice. On success the resource is replaced before the scene load is
 * requested, so the level is built from the new layout.
 */
#include "app/devtools/LevelReloader.h"

#include <fmt/format.h>

#include <fstream>
#include <sstream>
#include <string>

#include "app/devtools/ReloadNotice.h"
#include "content/LevelPieces.h"
#include "foundation/CORE.h"
#include "level_layout/LevelDataFile.h"
#include "main/BuildIndex.h"
#include "main/LevelManager.h"
#include "main/PreferenceKeys.h"
#include "platform/core/World.h"
#include "platform/data/JsonReader.h"
#include "platform/services/PreferenceStore.h"

namespace app {

namespace {

std::string FileName(int number) {
  return fmt::format("Level {}.json", number);
}

// What keeps the file from being read whole, empty when nothing does; its text and the number of
// pieces it lists.
std::string ProblemOf(const std::filesystem::path& file, std::string& text, std::size_t& pieces) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream read;
  // Streaming a buffer that yields no characters sets the output stream's fail bit, so an empty
  // file is also reported as one that cannot be read.
  if (!in || !(read << in.rdbuf())) {
    return "it cannot be read";
  }
  text = std::move(read).str();
  const platform::JsonReading reading = platform::ReadJson(text);
  if (!reading.document.has_value()) {
    return reading.refusal;
  }
  const auto& document = *reading.document;
  // Each test guards the next: the member is looked up only in an object, and its type is asked
  // only once it is known to be there.
  if (!document.is_object() || !document.contains("levelObjects") ||
      !document["levelObjects"].is_array()) {
    return "it has no \"levelObjects\" list";
  }
  pieces = document["levelObjects"].size();
  return {};
}

}  // namespace

std::optional<int> LevelReloader::FileNumber(const std::filesystem::path& file) {
  return Korvane::Tools::LevelEditor::LevelFileNumber(file);
}

std::optional<int> LevelReloader::FileOnScreen(const platform::World& world) {
  const Korvane::Main::LevelManager* manager = Korvane::Main::CORE::LEVELMANAGER.Get();
  if (manager == nullptr || !manager->HasStarted() || !manager->currentSO ||
      world.ActiveSceneIndex() != Korvane::Main::kGameScene) {
    return std::nullopt;
  }
  // Resources count from 0, files from 1 (as the HUD shows levels).
  return manager->GetLevelIndex(manager->SOCount) + 1;
}

bool LevelReloader::Reload(platform::World& world, int fileNumber) const {
  const std::filesystem::path file = folder_ / FileName(fileNumber);
  std::string text;
  std::size_t pieces = 0;
  std::string problem = ProblemOf(file, text, pieces);
  std::shared_ptr<Korvane::Tools::LevelEditor::LevelData> layout;
  if (problem.empty()) {
    // Pieces that cannot be placed are logged one by one as they are left out.
    layout = Korvane::Tools::LevelEditor::ReadLevelData(text, world.Resources(), file.string());
    // Pieces left out make the list shorter than the count from the raw JSON: 12 listed and 10
    // placed gives "2 of its 12 pieces".
    if (layout->levelObjects.size() != pieces) {
      problem = fmt::format("{} of its {} pieces cannot be placed (the log says why)",
                            pieces - layout->levelObjects.size(), pieces);
    }
  }
  if (!problem.empty()) {
    const std::string message = fmt::format("{} not reloaded, the level stays as it was: {}",
                                            FileName(fileNumber), problem);
    world.Log().Error("{}", message);
    ReloadNotice::Show(world, message);
    return false;
  }
  // The resource name counts from 0, so "Level 3.json" replaces the resource "Level 2".
  world.Resources().Add(fmt::format("{}/Level {}", Korvane::Content::kLevelFolder, fileNumber - 1),
                        layout);
  ReloadNotice::Clear(world);
  const std::optional<int> onScreen = FileOnScreen(world);
  // An empty optional equals no number, so with no level on screen, or a different one, the new
  // layout just stays in the resources.
  if (onScreen != fileNumber) {
    world.Log().Info("{} reloaded", FileName(fileNumber));
    return true;
  }
  // The scene chooses its level from the saved number, which a won level has already raised.
  if (auto* preferences = world.FindService<platform::PreferenceStore>()) {
    // FileOnScreen gave a number, so LEVELMANAGER is known to be set here.
    preferences->SetInt(Korvane::Main::PreferenceKeys::kLastLevel,
                        Korvane::Main::CORE::LEVELMANAGER->currentLevel);
  }
  world.LoadScene(Korvane::Main::kGameScene);
  world.Log().Info("{} reloaded; the level starts again", FileName(fileNumber));
  return true;
}

bool LevelReloader::ReloadOnScreen(platform::World& world) const {
  const std::optional<int> onScreen = FileOnScreen(world);
  if (!onScreen.has_value()) {
    world.Log().Warning("No level is on screen to reload");
    return false;
  }
  return Reload(world, *onScreen);
}

}  // namespace app
