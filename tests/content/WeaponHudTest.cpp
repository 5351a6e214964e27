/*
 * Builds the HUD's weapon group in a bare test world and checks what its two icons and its bar
 * show. Each test makes its own WeaponHudScene, so nothing carries over between them. Where the
 * weapon changes, the test sets weaponLevel on the runner, calls ShowWeaponIcons and steps the
 * world before it reads the icons through Seen. The layout test reads the group as built, without
 * a step.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <tuple>

#include "content/WeaponHud.h"
#include "content/WeaponIconLook.h"
#include "main/GameData.h"
#include "platform/testing/TestWorld.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UiCanvas.h"
#include "player/PlayerControllerSM.h"

namespace Korvane::Content {
namespace {

using platform::SceneObject;

// The HUD's weapon group on a screen canvas, with the game data holding its tier icons and
// the runner (its state machine switched off) pointed at the group's icons and bar.
struct WeaponHudScene {
  platform::testing::TestWorld world;
  WeaponHud hud;
  PlayerController::PlayerControllerSM* player = nullptr;

  // The scope lives to the end of the constructor, so all objects are created and all references
  // assigned inside it. The runner's component is disabled, which is why the tests call
  // ShowWeaponIcons themselves.
  WeaponHudScene() {
    platform::World::BuildScope scope(world);
    SceneObject& canvas = world.CreateObject("HUD");
    platform::UiCanvas::AddTo(canvas);
    hud = BuildWeaponHud(world, canvas);
    world.CreateObject("Data").AddComponent<Main::GameData>().weaponsIcon = WeaponIconSprites();
    player = &world.CreateObject("Player").AddComponent<PlayerController::PlayerControllerSM>();
    player->SetEnabled(false);
    player->imageCurrentWeapon = hud.imageCurrentWeapon;
    player->imageTargetWeapon = hud.imageTargetWeapon;
    player->imageWeaponProgressBar = hud.imageWeaponProgressBar;
  }

  // What a player sees of an icon: its shape (the sprite), its tint and its number.
  static std::tuple<std::string, std::string, float, float, float> Seen(
      const platform::UiImage& icon) {
    // The lookup is dereferenced unchecked: an icon passed here must have a WeaponIconLook with a
    // caption on its own object.
    const platform::TextLabel* caption =
        icon.Owner().FindComponent<WeaponIconLook>()->caption.Get();
    return {icon.sprite, caption->text, icon.color.r, icon.color.g, icon.color.b};
  }
};

TEST(WeaponHud, FiveTiersEachWithItsOwnSpriteTintAndNumber) {
  WeaponHudScene scene;
  const auto sprites = WeaponIconSprites();
  // Asserted rather than expected, because the loop indexes sprites up to 4.
  ASSERT_EQ(sprites.size(), 5u);
  std::set<std::tuple<std::string, std::string, float, float, float>> seen;
  std::set<std::string> tints;
  for (int tier = 0; tier < 5; ++tier) {
    scene.player->weaponLevel = tier;
    scene.player->ShowWeaponIcons();
    scene.world.Step();
    const auto look = WeaponHudScene::Seen(*scene.hud.imageCurrentWeapon);
    EXPECT_EQ(std::get<0>(look), sprites[static_cast<std::size_t>(tier)]);
    // Tiers count from zero and captions from one, so tier 0 shows "1" and tier 4 shows "5".
    EXPECT_EQ(std::get<1>(look), std::to_string(tier + 1));
    seen.insert(look);
    // The three channels are joined as text with six decimals each; alpha takes no part.
    tints.insert(std::to_string(std::get<2>(look)) + std::to_string(std::get<3>(look)) +
                 std::to_string(std::get<4>(look)));
  }
  // A set drops duplicates, so a size of 5 proves that no two tiers look alike.
  EXPECT_EQ(seen.size(), 5u);
  EXPECT_EQ(tints.size(), 5u) << "no two tiers share a colour";
}

TEST(WeaponHud, TheNextIconFollowsTheWeaponToTheLastTier) {
  WeaponHudScene scene;
  // ShowWeaponIcons is not called here: one step must be enough to show the starting pair.
  scene.world.Step();
  EXPECT_EQ(std::get<1>(WeaponHudScene::Seen(*scene.hud.imageCurrentWeapon)), "1");
  EXPECT_EQ(std::get<1>(WeaponHudScene::Seen(*scene.hud.imageTargetWeapon)), "2");
  // Index 4 is the last of five tiers, so the next icon stays at "5" instead of counting on to
  // "6".
  scene.player->weaponLevel = 4;
  scene.player->ShowWeaponIcons();
  scene.world.Step();
  EXPECT_EQ(std::get<1>(WeaponHudScene::Seen(*scene.hud.imageTargetWeapon)), "5");
}

TEST(WeaponHud, TheRingsTargetHoldsTheCurrentIconAndTheBarStartsEmpty) {
  WeaponHudScene scene;
  ASSERT_TRUE(scene.hud.circleProgressImage.IsAlive());
  EXPECT_TRUE(scene.hud.imageCurrentWeapon->Owner().transform.IsChildOf(
      scene.hud.circleProgressImage->Owner().transform))
      << "a punch of the target punches the icon";
  EXPECT_EQ(scene.hud.imageWeaponProgressBar->FillAmount(), 0.0f);
  EXPECT_EQ(scene.hud.imageWeaponProgressBar->fillMethod, platform::FillMethod::Horizontal);
  // The casts to the common base give the braced list one element type.
  for (const platform::Component* part :
       {static_cast<const platform::Component*>(scene.hud.imageCurrentWeapon.Get()),
        static_cast<const platform::Component*>(scene.hud.imageTargetWeapon.Get()),
        static_cast<const platform::Component*>(scene.hud.imageWeaponProgressBar.Get())}) {
    EXPECT_TRUE(part->Owner().transform.IsChildOf(scene.hud.group->transform));
  }
}

}  // namespace
}  // namespace Korvane::Content
