/*
 * Builds a text panel in the current scene and finds it again by its object name, so no state is
 * kept between calls. Show reuses the label that Find returns, or has Build create the canvas,
 * panel and text, and then sets the wrapped message. Wrapped breaks lines by character count, not
 * by measured width.
 */
#include "app/devtools/ReloadNotice.h"

#include <string>
#include <utility>
#include <vector>

#include "platform/core/World.h"
#include "platform/ui/ScreenRect.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UiCanvas.h"
#include "platform/ui/UiImage.h"

namespace app {

namespace {

constexpr float kFontSize = 34.0f;
constexpr float kHeight = 300.0f;
constexpr float kMargin = 30.0f;
// Over every canvas of the game.
constexpr int kSortOrder = 1000;
constexpr platform::Color kShade{0.0f, 0.0f, 0.0f, 0.7f};
constexpr platform::Color kWarning{1.0f, 0.45f, 0.35f, 1.0f};

// Lines of at most kLineLength characters, broken at spaces (a longer word is cut), and at most
// kMostLines of them; the last one shown ends in "..." when more did not fit.
std::string Wrapped(std::string_view message) {
  std::vector<std::string> lines;
  std::string line;
  std::size_t at = 0;
  while (at < message.size()) {
    // With no space left, find returns npos, and min turns that into the end of the message, so
    // the last word is taken whole.
    const std::size_t space = std::min(message.find(' ', at), message.size());
    std::string_view word = message.substr(at, space - at);
    at = space + 1;
    while (word.size() > ReloadNotice::kLineLength) {
      // The line under way is stored first to keep the words in order. A word of 130 characters
      // then gives two lines of 56 and leaves 18, which go on below as an ordinary word.
      if (!line.empty()) {
        lines.push_back(std::exchange(line, {}));
      }
      lines.emplace_back(word.substr(0, ReloadNotice::kLineLength));
      word.remove_prefix(ReloadNotice::kLineLength);
    }
    // Two spaces in a row, or one at the start, give an empty word; skipping it keeps extra spaces
    // out of the text.
    if (word.empty()) {
      continue;
    }
    // The 1 stands for the joining space: a line of 50 still takes a word of 5, which makes 56,
    // but a word of 6 starts a new line.
    if (line.size() + (line.empty() ? 0 : 1) + word.size() > ReloadNotice::kLineLength) {
      lines.push_back(std::exchange(line, std::string(word)));
    } else {
      if (!line.empty()) {
        line += ' ';
      }
      line += word;
    }
  }
  if (!line.empty()) {
    lines.push_back(line);
  }
  std::string text;
  for (std::size_t i = 0; i < lines.size() && i < ReloadNotice::kMostLines; ++i) {
    if (i != 0) {
      text += '\n';
    }
    text += lines[i];
  }
  if (lines.size() > ReloadNotice::kMostLines) {
    text += "...";
  }
  return text;
}

platform::TextLabel& Build(platform::World& world) {
  platform::SceneObject& root = world.CreateObject(ReloadNotice::kObjectName);
  platform::UiCanvas::AddTo(root, {.sortOrder = kSortOrder});
  platform::SceneObject& panel = world.CreateObject("Panel", &root);
  // The anchors span the parent's width and the size is added to that span, so -60 leaves a margin
  // of 30 on each side.
  panel.AddComponent<platform::ScreenRect>(
      platform::RectLayout{.anchorMin = {0.0f, 0.0f},
                           .anchorMax = {1.0f, 0.0f},
                           .pivot = {0.5f, 0.0f},
                           .anchoredPosition = {0.0f, kMargin},
                           .sizeDelta = {-2.0f * kMargin, kHeight}});
  auto& shade = panel.AddComponent<platform::UiImage>("panel");
  shade.color = kShade;
  // Touches go through to the game below.
  shade.raycastTarget = false;
  platform::SceneObject& textObject = world.CreateObject("Text", &panel);
  textObject.AddComponent<platform::ScreenRect>(
      platform::RectLayout{.anchorMin = {0.0f, 0.0f},
                           .anchorMax = {1.0f, 1.0f},
                           .pivot = {0.5f, 0.5f},
                           .anchoredPosition = {0.0f, 0.0f},
                           .sizeDelta = {-kMargin, -kMargin}});
  auto& label = textObject.AddComponent<platform::TextLabel>();
  label.fontSize = kFontSize;
  label.align = platform::TextAlign::Left;
  label.color = kWarning;
  return label;
}

}  // namespace

void ReloadNotice::Show(platform::World& world, std::string_view message) {
  platform::TextLabel* shown = Find(world);
  // A scene load takes the label away with its scene, so it is looked up on each call and built
  // again when missing.
  platform::TextLabel& label = shown != nullptr ? *shown : Build(world);
  label.text = Wrapped(message);
}

void ReloadNotice::Clear(platform::World& world) {
  if (platform::SceneObject* notice = world.FindObject(kObjectName)) {
    world.DestroyNow(*notice);
  }
}

platform::TextLabel* ReloadNotice::Find(const platform::World& world) {
  const platform::SceneObject* notice = world.FindObject(kObjectName);
  // The label sits below the named root, on the text object inside the panel, hence the search
  // through descendants.
  return notice != nullptr ? notice->FindComponentInDescendants<platform::TextLabel>() : nullptr;
}

}  // namespace app
