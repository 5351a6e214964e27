/*
 * Checks how sprite names turn into a font glyph or a plain shape, and that the game's screens use
 * only icon names the catalog knows. A choice pairs a code point with a shape name, and code point
 * 0 means that the shape is drawn instead of a glyph. The table covers single lookups, while the
 * last test installs the real game and gathers names from its images.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "app/gpu/IconCatalog.h"
#include "app/gpu/SpriteLibrary.h"
#include "content/Game.h"
#include "content/WeaponHud.h"
#include "platform/testing/TestWorld.h"
#include "platform/ui/UiImage.h"

namespace app {
namespace {

using Choice = IconCatalog::Choice;
using platform::LogLevel;

struct ChoiceCase {
  const char* title;
  bool glyphsLoaded;
  std::string_view sprite;
  Choice choice;
  bool warns;
};

class IconChoiceTest : public ::testing::TestWithParam<ChoiceCase> {};

TEST_P(IconChoiceTest, NamesResolveOrFallBack) {
  const ChoiceCase& c = GetParam();
  platform::testing::TestWorld world;
  IconCatalog catalog(c.glyphsLoaded);
  EXPECT_EQ(catalog.Choose(c.sprite), c.choice);
  // Compares with `warns` both ways, so an unexpected warning fails the row just as a missing one
  // does.
  EXPECT_EQ(world.Log().Contains(LogLevel::Warning, std::string(c.sprite)), c.warns);
}

// A known icon without the font quietly becomes its fallback shape, as monetization_on becomes
// "coin". An unknown one keeps its whole name, prefix included, and warns whether or not the font
// is loaded.
INSTANTIATE_TEST_SUITE_P(
    Sprites, IconChoiceTest,
    ::testing::Values(
        ChoiceCase{"KnownIcon", true, "icon:settings", {0xE8B8, "dot"}, false},
        ChoiceCase{"KnownIconWithItsFallback", true, "icon:volume_up", {0xE050, "check"}, false},
        ChoiceCase{"KnownIconWithoutTheFont", false, "icon:monetization_on", {0, "coin"}, false},
        ChoiceCase{"UnknownIcon", true, "icon:no_such_icon", {0, "icon:no_such_icon"}, true},
        ChoiceCase{"UnknownIconWithoutTheFont", false, "icon:typo", {0, "icon:typo"}, true},
        ChoiceCase{"CaseMatters", true, "icon:Settings", {0, "icon:Settings"}, true},
        ChoiceCase{"PlainShape", true, "coin", {0, "coin"}, false},
        ChoiceCase{"NoSprite", true, "", {0, ""}, false}),
    [](const auto& test) { return std::string(test.param.title); });

TEST(IconCatalogTest, AnUnknownIconWarnsOnce) {
  platform::testing::TestWorld world;
  IconCatalog catalog(true);
  catalog.Choose("icon:typo");
  catalog.Choose("icon:typo");
  // The same catalog is asked twice, since a name used by a screen may be looked up again frame
  // after frame and must not flood the log.
  EXPECT_EQ(world.Log().Count(LogLevel::Warning), 1u);
}

TEST(IconCatalogTest, EveryFallbackIsAPlainShapeName) {
  for (const IconCatalog::Icon& icon : IconCatalog::Icons()) {
    // A fallback that was itself an icon would need the font whose absence it covers, and one that
    // maps to `Plain` would have no shape of its own.
    EXPECT_FALSE(IconCatalog::IsIconSprite(icon.fallback)) << icon.name;
    EXPECT_NE(SpriteLibrary::ShapeOf(icon.fallback), SpriteLibrary::Shape::Plain) << icon.name;
  }
}

// A typo in a screen's icon would only show as a tile in a picture: every icon the game's
// screens name, including the weapon tiers swapped in during play, is in the catalog.
TEST(IconCatalogTest, EveryIconTheScreensNameIsKnown) {
  platform::testing::TestWorld world;
  Korvane::Content::InstallGame(world, {.assetsFolder = KORVANE_ASSETS_DIR});
  for (int frame = 0; frame < 3; ++frame) {
    world.RunFrame(1.0f / 60.0f);
  }
  // Weapon sprites are added by hand because tiers not yet reached are on no image after three
  // frames.
  std::vector<std::string> sprites = Korvane::Content::WeaponIconSprites();
  // Inactive objects are included so that panels still hidden at the start are checked too.
  for (const platform::UiImage* image :
       world.FindComponentsInScene<platform::UiImage>(platform::Search::IncludeInactive)) {
    sprites.push_back(image->sprite);
  }
  int icons = 0;
  for (const std::string& sprite : sprites) {
    if (IconCatalog::IsIconSprite(sprite)) {
      ++icons;
      // `Find` takes the bare name, so "icon:settings" is looked up as "settings".
      EXPECT_NE(IconCatalog::Find(sprite.substr(IconCatalog::kPrefix.size())), nullptr) << sprite;
    }
  }
  // Without this the test would pass if no icon names had been collected at all.
  EXPECT_GT(icons, 0);
}

}  // namespace
}  // namespace app
