/*
 * Checks buttons and toggles from the input end: scripted fingers and mouse events go into the
 * input system, a world step delivers them, and the UI picks the element that is hit. What comes
 * out is read from click counters, recorded changes and the state of the checkmark. Scripted input
 * does nothing until the next step, so each gesture is followed by one before its result is
 * checked.
 */
#include <gtest/gtest.h>

#include <vector>

#include "UiFixture.h"
#include "platform/ui/Button.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/Toggle.h"

namespace platform {
namespace {

// Builds one button at 100 to 300 across and 100 to 200 up, covered by its caption, and one toggle
// at 100 to 200 across and 500 to 600 up. The tap positions in the tests rely on these places.
class UiControlTest : public UiFixture {
 protected:
  UiControlTest() {
    SceneObject& buttonObject =
        Panel("Upgrade", canvasObject, AtLowerLeft({100.0f, 100.0f}, {200.0f, 100.0f}));
    button = &buttonObject.AddComponent<Button>();
    button->onClick.Add([this] { ++clicks; });
    SceneObject& caption =
        Element("Caption", buttonObject, AtLowerLeft({0.0f, 0.0f}, {200.0f, 100.0f}));
    caption.AddComponent<TextLabel>("FIRE RATE");

    SceneObject& toggleObject =
        Panel("Sound", canvasObject, AtLowerLeft({100.0f, 500.0f}, {100.0f, 100.0f}));
    // Positions count from the parent's corner, so the checkmark covers 110 to 190 across and 510
    // to 590 up.
    checkmark = &Panel("Check", toggleObject, AtLowerLeft({10.0f, 10.0f}, {80.0f, 80.0f}));
    toggle = &toggleObject.AddComponent<Toggle>(true);
    toggle->checkmark = checkmark;
    // Added after the toggle has its starting state, so changes holds only what a test causes.
    toggle->onChanged.Add([this](bool on) { changes.push_back(on); });
  }

  Button* button = nullptr;
  Toggle* toggle = nullptr;
  SceneObject* checkmark = nullptr;
  int clicks = 0;
  std::vector<bool> changes;
};

TEST_F(UiControlTest, ATapOnAButtonClicksIt) {
  script->Tap(1, {150.0f, 150.0f});  // on the caption, which passes the press to the button
  world.Step();
  EXPECT_EQ(clicks, 1);

  script->PressFinger(2, {150.0f, 150.0f});
  world.Step();
  EXPECT_EQ(clicks, 1);  // not before the finger lifts
  // The finger may slide between press and lift, as long as it lifts over the same button.
  script->LiftFinger(2, {160.0f, 140.0f});
  world.Step();
  EXPECT_EQ(clicks, 2);
}

TEST_F(UiControlTest, APressThatLeavesTheButtonOrALockedButtonDoesNothing) {
  script->PressFinger(1, {150.0f, 150.0f});
  world.Step();
  // x = 700 is far outside the button, which ends at 300.
  script->LiftFinger(1, {700.0f, 150.0f});
  world.Step();
  EXPECT_EQ(clicks, 0);

  button->interactable = false;
  script->Tap(1, {150.0f, 150.0f});
  world.Step();
  EXPECT_EQ(clicks, 0);
}

TEST_F(UiControlTest, AnElementOnTopCatchesThePress) {
  // Made after the button under the same parent, so it lies on top. It has no control of its own,
  // but its image still keeps the press from reaching the button below.
  Panel("Overlay", canvasObject, AtLowerLeft({0.0f, 0.0f}, {400.0f, 400.0f}));
  script->Tap(1, {150.0f, 150.0f});
  world.Step();
  EXPECT_EQ(clicks, 0);
}

TEST_F(UiControlTest, AMouseClickWorksLikeATap) {
  // The button events carry no position, so the pointer has to be moved first. All three events
  // fall into one frame and must still count as a full click.
  script->MovePointer({150.0f, 150.0f});
  script->PressButton(PointerButton::Left);
  script->ReleaseButton(PointerButton::Left);
  world.Step();
  EXPECT_EQ(clicks, 1);
}

TEST_F(UiControlTest, ATapFlipsTheToggleAndItsCheckmark) {
  EXPECT_TRUE(checkmark->IsActiveSelf());
  script->Tap(1, {150.0f, 550.0f});  // on the checkmark, inside the toggle
  world.Step();
  EXPECT_FALSE(toggle->IsOn());
  EXPECT_FALSE(checkmark->IsActiveSelf());
  // The first tap has hidden the checkmark, so this one has to land on the toggle itself.
  script->Tap(1, {120.0f, 590.0f});  // on the toggle's own image
  world.Step();
  EXPECT_TRUE(toggle->IsOn());
  EXPECT_EQ(changes, (std::vector<bool>{false, true}));

  toggle->SetIsOn(true);  // no change, no event
  // The silent setter skips the event but still updates the checkmark.
  toggle->SetIsOnSilently(false);
  EXPECT_FALSE(checkmark->IsActiveSelf());
  EXPECT_EQ(changes.size(), 2u);
}

TEST_F(UiControlTest, TellsOfEveryClickThatWorksAControl) {
  int heard = 0;
  // Listens on the UI system instead of on a control, so one listener hears both the button and
  // the toggle.
  ui.controlClicked.Add([&heard] { ++heard; });
  script->Tap(1, {150.0f, 150.0f});  // the button
  world.Step();
  script->Tap(1, {150.0f, 550.0f});  // the toggle
  world.Step();
  script->Tap(1, {700.0f, 700.0f});  // nothing there
  world.Step();
  EXPECT_EQ(heard, 2);

  button->interactable = false;  // caught, but no click
  script->Tap(1, {150.0f, 150.0f});
  world.Step();
  EXPECT_EQ(heard, 2);
}

}  // namespace
}  // namespace platform
