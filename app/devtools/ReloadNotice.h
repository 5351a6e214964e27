#pragma once

#include <cstddef>
#include <string_view>

namespace platform {
class TextLabel;
class World;
}  // namespace platform

namespace app {

// A few lines at the foot of the screen, over the HUD, saying why a level file was not
// reloaded. They belong to the scene on screen, so the next scene load takes them away with it.
class ReloadNotice {
 public:
  static constexpr const char* kObjectName = "ReloadNotice";
  // The HUD's font fits about this many characters across a portrait screen at the notice's size.
  static constexpr std::size_t kLineLength = 56;
  static constexpr std::size_t kMostLines = 5;

  // Shows `message`, wrapped at spaces, in place of what the notice said before.
  static void Show(platform::World& world, std::string_view message);
  static void Clear(platform::World& world);
  // The notice's text, or null when none is shown.
  static platform::TextLabel* Find(const platform::World& world);
};

}  // namespace app
