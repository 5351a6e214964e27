/*
 * Checks how SpriteLibrary::ShapeOf picks a shape from the words of a sprite's name, one table row
 * per rule.
 */
#include <gtest/gtest.h>

#include "app/gpu/SpriteLibrary.h"

namespace app {
namespace {

using Shape = SpriteLibrary::Shape;

TEST(SpriteLibraryTest, TheFirstShapeWordOfANameDecides) {
  // A word that names no shape is passed over, as in "weapon_circle", and capitals make no
  // difference, as in "PANEL".
  const std::pair<const char*, Shape> cases[] = {
      {"", Shape::Plain},
      {"coin", Shape::Circle},
      {"weapon_circle", Shape::Circle},
      {"Toggle On", Shape::Checkmark},
      {"icon_settings", Shape::Rounded},
      {"progress-bar", Shape::Rounded},
      {"PANEL", Shape::Rounded},
      {"button_round", Shape::Rounded},  // "button" comes first
      {"onion", Shape::Plain},           // whole words only
      {"background", Shape::Plain},
  };
  for (const auto& [name, shape] : cases) {
    EXPECT_EQ(SpriteLibrary::ShapeOf(name), shape) << name;
  }
}

}  // namespace
}  // namespace app
