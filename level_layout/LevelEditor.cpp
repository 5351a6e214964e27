/*
 * Rebuilds the level parent's children from a layout: LoadData empties the parent, then Place
 * copies each entry's template and applies its record, active flag and placements in that order.
 * Apart from this, the small methods only move the two confirmation flags.
 */
#include "level_layout/LevelEditor.h"

#include <exception>
#include <vector>

#include "level_layout/ILevelObject.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"

namespace Korvane::Tools::LevelEditor {

void LevelEditor::LoadData() {
  if (!levelData) {
    return;
  }
  if (!levelParent) {
    platform::LogError("The level layout loader on '{}' has no level parent; nothing built",
                       Owner().name);
    return;
  }
  // Comes after both checks, so a call that cannot build leaves the present children standing.
  Clear();
  // Keep the layout alive even if a piece's creation step replaces `levelData`.
  const LevelDataRef layout = levelData;
  for (std::size_t i = 0; i < layout->levelObjects.size(); ++i) {
    Place(layout->levelObjects[i], i);
  }
}

void LevelEditor::Place(const LevelObject& entry, std::size_t index) {
  if (!entry.Object) {
    platform::LogError("Level layout piece {} names no template; left out", index);
    return;
  }
  platform::SceneObject& piece = GetWorld().Copy(*entry.Object, levelParent.Get());
  piece.name = entry.Object->Name();
  if (auto* parameters = piece.FindComponentInDescendants<ILevelObject>()) {
    // A record that throws costs only itself: the piece stays and still gets its flag and
    // placement below.
    try {
      parameters->LoadParameters(entry.ParametersJSON);
    } catch (const std::exception& error) {
      platform::LogError("Parameters of '{}' not loaded, it keeps its template values: {}",
                         piece.name, error.what());
    }
  }
  piece.SetActive(entry.ActiveSelf);
  // Set after the record is loaded, so the layout's placement replaces a root transform that
  // loading may have changed.
  entry.RootTransfrom.ApplyTo(piece.transform);
  // Child(0) needs a first child; without one the entry's ChildTransfrom goes unused.
  if (piece.transform.ChildCount() > 0) {
    entry.ChildTransfrom.ApplyTo(piece.transform.Child(0));
  }
}

void LevelEditor::Clear() {
  // Reset before the parent is tested, so a pending question ends even when there is nothing to
  // clear.
  ClearSure = false;
  platform::SceneObject* parent = levelParent.Get();
  if (parent == nullptr) {
    return;
  }
  // A snapshot: each destruction detaches that child from the list.
  const std::vector<platform::Transform*> children = parent->transform.Children();
  for (platform::Transform* child : children) {
    GetWorld().DestroyNow(child->Owner());
  }
}

// Asking about one action withdraws the question about the other, here and in ClearQuestion, so
// these methods never leave both flags set.
void LevelEditor::SaveDataSure() {
  SaveSure = true;
  ClearSure = false;
}

void LevelEditor::NotSure() {
  SaveSure = false;
}

void LevelEditor::SaveData() {
  SaveSure = false;
}

void LevelEditor::ClearQuestion() {
  SaveSure = false;
  ClearSure = true;
}

void LevelEditor::ClearNot() {
  ClearSure = false;
}

}  // namespace Korvane::Tools::LevelEditor
