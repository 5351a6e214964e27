#include <gtest/gtest.h>

#include <memory>

#include "app/backends/InputRouter.h"
#include "platform/input/InputSystem.h"
#include "platform/testing/TestWorld.h"

namespace app {
namespace {

using platform::Vec2;

// The default window (540 x 960 points) feeding a world's input through the router.
struct RoutedWindow {
  platform::testing::TestWorld world;
  std::shared_ptr<platform::ScriptedInputBackend> backend =
      std::make_shared<platform::ScriptedInputBackend>();
  ScreenSpace screen;
  InputRouter router{backend, screen, [](ProgramKey) {}};
  platform::InputSystem& input = world.AddSystem<platform::InputSystem>(backend);

  RoutedWindow() { screen.SetWindow({540, 960}); }
};

TEST(InputRouterTest, WindowPointsBecomeReferencePixelsFromTheBottomLeft) {
  const ScreenSpace screen;
  EXPECT_EQ(screen.ScreenSize(), Vec2(1080.0f, 1920.0f));
  EXPECT_EQ(screen.ToScreen({0.0f, 0.0f}), Vec2(0.0f, 1920.0f));
  EXPECT_EQ(screen.ToScreen({540.0f, 960.0f}), Vec2(1080.0f, 0.0f));
  ScreenSpace big;
  big.SetWindow({1080, 1920});  // the same screen at twice the points: the same gesture
  EXPECT_EQ(big.ToScreen({200.0f, 400.0f}), screen.ToScreen({100.0f, 200.0f}));
}

TEST(InputRouterTest, AMouseDragIsAFingerMovingInReferencePixels) {
  RoutedWindow window;
  window.router.PointerButton(0, true, {100.0f, 500.0f});
  window.world.Step();
  window.router.PointerMoved({150.0f, 490.0f});
  window.world.Step();
  ASSERT_EQ(window.input.Fingers().size(), 1u);
  EXPECT_EQ(window.input.Fingers()[0].screenDelta, Vec2(100.0f, 20.0f));
  window.router.PointerButton(0, false, {150.0f, 490.0f});
  window.world.Step();
  ASSERT_EQ(window.input.Fingers().size(), 1u);
  EXPECT_TRUE(window.input.Fingers()[0].wentUp);
}

TEST(InputRouterTest, TouchesWheelAndMiddleButtonReachTheGame) {
  RoutedWindow window;
  window.router.TouchBegan(7, {270.0f, 480.0f});
  window.router.Scrolled(1.0f);
  window.router.PointerButton(2, true, {10.0f, 10.0f});
  window.world.Step();
  ASSERT_EQ(window.input.Fingers().size(), 1u);
  EXPECT_EQ(window.input.Fingers()[0].screenPosition, Vec2(540.0f, 960.0f));
  EXPECT_EQ(window.input.Pointer().scroll, Vec2(0.0f, 1.0f));
  EXPECT_TRUE(window.input.Pointer().WentDown(platform::PointerButton::Middle));
}

// A console over the game that takes the pointer while `wanted`, and counts what it got.
class CountingOverlay final : public PointerOverlay {
 public:
  bool wanted = false;
  int moves = 0;
  int buttons = 0;
  int scrolls = 0;

  void PointerMoved(Vec2) override { ++moves; }
  void PointerButton(int, bool) override { ++buttons; }
  void Scrolled(float) override { ++scrolls; }
  bool WantsPointer() const override { return wanted; }
};

TEST(InputRouterTest, TheConsoleOverThePointerTakesItsPressesButNotAReleaseTheGameAwaits) {
  RoutedWindow window;
  CountingOverlay overlay;
  window.router.SetOverlay(&overlay);

  overlay.wanted = true;
  window.router.PointerButton(0, true, {100.0f, 500.0f});
  window.router.Scrolled(1.0f);
  window.world.Step();
  EXPECT_TRUE(window.input.Fingers().empty());
  EXPECT_EQ(window.input.Pointer().scroll, Vec2(0.0f, 0.0f));
  // Its release is the console's too: the game never saw the press.
  overlay.wanted = false;
  window.router.PointerButton(0, false, {100.0f, 500.0f});
  window.world.Step();
  EXPECT_TRUE(window.input.Fingers().empty());

  // A press the game took ends in the game, even once the console is under the pointer.
  window.router.PointerButton(0, true, {100.0f, 500.0f});
  window.world.Step();
  ASSERT_EQ(window.input.Fingers().size(), 1u);
  overlay.wanted = true;
  window.router.PointerButton(0, false, {120.0f, 500.0f});
  window.world.Step();
  ASSERT_EQ(window.input.Fingers().size(), 1u);
  EXPECT_TRUE(window.input.Fingers()[0].wentUp);
  // The console saw every button and the wheel, and where the pointer was each time.
  EXPECT_EQ(overlay.buttons, 4);
  EXPECT_EQ(overlay.scrolls, 1);
  EXPECT_EQ(overlay.moves, 4);
}

}  // namespace
}  // namespace app
