/*
 * Tests how raw events from a scripted backend become finger and pointer state for each frame.
 * Script calls made between steps are taken in by the next world step, and the fixture collects
 * the finger updates that the input system then sends. Updates are sent only while a TouchInput is
 * enabled on an active object, but fingers are tracked regardless. Deltas, button edges and scroll
 * cover one frame, so script calls must come before the step that should see them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/input/InputSystem.h"
#include "platform/input/ScriptedInputBackend.h"
#include "platform/input/TouchInput.h"
#include "platform/testing/TestWorld.h"

namespace platform {
namespace {

using testing::TestWorld;

class InputTest : public ::testing::Test {
 protected:
  InputTest()
      : script(std::make_shared<ScriptedInputBackend>()),
        input(world.AddSystem<InputSystem>(script)) {
    connection = input.fingerUpdate.Connect([this](const Finger& f) { seen.push_back(f); });
  }

  // The finger updates of one frame.
  std::vector<Finger> Frame() {
    // Cleared before the step, so the result holds this frame's updates alone.
    seen.clear();
    world.Step();
    return seen;
  }

  // Declaration order matters: input is made from world and script, so both come first. connection
  // comes last and is destroyed before seen, which its callback fills.
  TestWorld world;
  std::shared_ptr<ScriptedInputBackend> script;
  InputSystem& input;
  std::vector<Finger> seen;
  Connection connection;
};

TEST_F(InputTest, FingerUpdatesCarryEachFramesDeltaWhileTouchInputRuns) {
  world.CreateObject("Player").AddComponent<TouchInput>();
  script->PressFinger(7, {100.0f, 200.0f});
  std::vector<Finger> frame = Frame();
  ASSERT_EQ(frame.size(), 1u);
  EXPECT_EQ(frame[0].index, 0);
  EXPECT_TRUE(frame[0].wentDown);
  EXPECT_EQ(frame[0].screenDelta, Vec2(0.0f));

  // Two moves in one frame make one update with their sum: from (100, 200) to (130, 190) is (30,
  // -10).
  script->MoveFinger(7, {120.0f, 195.0f});
  script->MoveFinger(7, {130.0f, 190.0f});
  frame = Frame();
  ASSERT_EQ(frame.size(), 1u);
  EXPECT_EQ(frame[0].screenDelta, Vec2(30.0f, -10.0f));
  EXPECT_EQ(frame[0].screenPosition, Vec2(130.0f, 190.0f));

  frame = Frame();  // resting on the screen: still updated, without movement
  ASSERT_EQ(frame.size(), 1u);
  EXPECT_EQ(frame[0].screenDelta, Vec2(0.0f));

  script->LiftFinger(7, {125.0f, 190.0f});
  frame = Frame();
  ASSERT_EQ(frame.size(), 1u);
  EXPECT_TRUE(frame[0].wentUp);
  // The lift carries its own position, so the last update still has movement: 125 - 130 = -5.
  EXPECT_EQ(frame[0].screenDelta, Vec2(-5.0f, 0.0f));
  EXPECT_TRUE(Frame().empty());
}

TEST_F(InputTest, NoFingerEventsWhileTheTouchInputIsOff) {
  TouchInput& touch = world.CreateObject("Player").AddComponent<TouchInput>();
  script->PressFinger(1, {0.0f, 0.0f});
  EXPECT_EQ(Frame().size(), 1u);

  touch.SetEnabled(false);
  script->MoveFinger(1, {50.0f, 0.0f});
  EXPECT_TRUE(Frame().empty());
  EXPECT_EQ(input.FindFinger(0)->screenDelta, Vec2(50.0f, 0.0f));  // still tracked

  touch.SetEnabled(true);
  script->MoveFinger(1, {60.0f, 0.0f});
  const std::vector<Finger> frame = Frame();
  ASSERT_EQ(frame.size(), 1u);
  // 60 - 50 = 10. A delta measured from the last update that was sent, at 0, would be 60.
  EXPECT_EQ(frame[0].screenDelta, Vec2(10.0f, 0.0f));  // no jump from the silent frames

  touch.Owner().SetActive(false);
  EXPECT_TRUE(Frame().empty());
}

TEST_F(InputTest, NoFingerEventsWithoutAnyTouchInput) {
  script->PressFinger(1, {0.0f, 0.0f});
  EXPECT_TRUE(Frame().empty());
  EXPECT_EQ(input.Fingers().size(), 1u);
}

TEST_F(InputTest, FingersTakeTheLowestFreeIndex) {
  world.CreateObject("Player").AddComponent<TouchInput>();
  script->PressFinger(10, {0.0f, 0.0f});
  script->PressFinger(11, {5.0f, 0.0f});
  Frame();
  // The finger keeps index 0 through the frame that reports its lift; only after that is the index
  // free.
  script->LiftFinger(10, {0.0f, 0.0f});
  Frame();
  script->PressFinger(12, {9.0f, 9.0f});
  const std::vector<Finger> frame = Frame();
  ASSERT_EQ(frame.size(), 2u);
  // Touch 12 takes the freed index 0 instead of 2, while touch 11 keeps index 1. Updates come in
  // index order, not in order of arrival.
  EXPECT_EQ(frame[0].index, 0);
  EXPECT_EQ(frame[0].touchId, 12);
  EXPECT_EQ(frame[1].index, 1);
  EXPECT_EQ(frame[1].touchId, 11);
}

TEST_F(InputTest, PointerDragIsOneFinger) {
  world.CreateObject("Player").AddComponent<TouchInput>();
  script->MovePointer({300.0f, 400.0f});
  // A pointer that moves with no button held is not a finger.
  EXPECT_TRUE(Frame().empty());
  script->PressButton(PointerButton::Left);
  script->MovePointer({310.0f, 400.0f});
  std::vector<Finger> frame = Frame();
  ASSERT_EQ(frame.size(), 1u);
  EXPECT_EQ(frame[0].touchId, InputSystem::kPointerTouchId);
  // Measured from where the button went down, 310 - 300 = 10, although press and move fall in the
  // same frame.
  EXPECT_EQ(frame[0].screenDelta, Vec2(10.0f, 0.0f));
  script->ReleaseButton(PointerButton::Left);
  frame = Frame();
  ASSERT_EQ(frame.size(), 1u);
  EXPECT_TRUE(frame[0].wentUp);
  EXPECT_TRUE(Frame().empty());
}

TEST_F(InputTest, PointerButtonsAndScrollAreThisFramesOnly) {
  script->PressButton(PointerButton::Right);
  script->PressButton(PointerButton::Middle);
  // Pressed and released within one frame: both edges must still show, even though the button is
  // no longer held at the step.
  script->ReleaseButton(PointerButton::Middle);
  script->Scroll({0.0f, 1.0f});
  script->Scroll({0.0f, 2.0f});
  world.Step();
  // Refers to the system's live state, so the checks after the next step see the new frame through
  // the same reference.
  const PointerState& pointer = input.Pointer();
  EXPECT_TRUE(pointer.WentDown(PointerButton::Right));
  EXPECT_TRUE(pointer.IsHeld(PointerButton::Right));
  EXPECT_TRUE(pointer.WentDown(PointerButton::Middle));
  EXPECT_TRUE(pointer.WentUp(PointerButton::Middle));
  EXPECT_FALSE(pointer.IsHeld(PointerButton::Middle));
  // Scrolls within a frame add up: 1 + 2 = 3.
  EXPECT_EQ(pointer.scroll, Vec2(0.0f, 3.0f));

  world.Step();
  EXPECT_FALSE(pointer.WentDown(PointerButton::Right));
  EXPECT_TRUE(pointer.IsHeld(PointerButton::Right));
  EXPECT_FALSE(pointer.WentUp(PointerButton::Middle));
  EXPECT_EQ(pointer.scroll, Vec2(0.0f));
}

}  // namespace
}  // namespace platform
