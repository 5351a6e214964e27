/*
 * Checks which elements lie under a screen point and in what order they are reported. The tests
 * stack overlapping panels on canvases, query the UI system, and compare the names of the hit
 * elements' owners. Hit order is draw order reversed: what is drawn last is hit first. A
 * world-space canvas separates the two questions, since its element turns up in VisitDrawOrder but
 * not under a point.
 */
#include <gtest/gtest.h>

#include <vector>

#include "UiFixture.h"
#include "platform/ui/TextLabel.h"

namespace platform {
namespace {

using UiRaycastTest = UiFixture;

// Keeps the order of the hits, so comparing the result checks the sorting as well as the
// membership.
std::vector<std::string> Names(const std::vector<UiHit>& hits) {
  std::vector<std::string> names;
  for (const UiHit& hit : hits) {
    names.push_back(hit.element->Owner().name);
  }
  return names;
}

TEST_F(UiRaycastTest, HitsComeTopmostFirstAndSkipWhatCannotBeHit) {
  SceneObject& back = Panel("Back", canvasObject, AtLowerLeft({0.0f, 0.0f}, {500.0f, 500.0f}));
  // Covers 100 to 300 on both axes, so (150, 150) lies in Front and Back, while (450, 450) misses
  // it.
  Panel("Front", back, AtLowerLeft({100.0f, 100.0f}, {200.0f, 200.0f}));
  Panel("Hidden", canvasObject, AtLowerLeft({0.0f, 0.0f}, {500.0f, 500.0f})).SetActive(false);
  Panel("Ghost", canvasObject, AtLowerLeft({0.0f, 0.0f}, {500.0f, 500.0f}))
      .FindComponent<UiImage>()
      ->raycastTarget = false;
  Panel("Off", canvasObject, AtLowerLeft({0.0f, 0.0f}, {500.0f, 500.0f}))
      .FindComponent<UiImage>()
      ->SetEnabled(false);
  SceneObject& label = Element("Label", canvasObject, AtLowerLeft({0.0f, 0.0f}, {500.0f, 500.0f}));
  label.AddComponent<TextLabel>("Claim 2x");
  Panel("Top", canvasObject, AtLowerLeft({400.0f, 400.0f}, {200.0f, 200.0f}));

  std::vector<UiHit> hits;
  ui.Raycast({150.0f, 150.0f}, hits);
  EXPECT_EQ(Names(hits), (std::vector<std::string>{"Front", "Back"}));
  // The vector still holds the previous hits; the match passes only if Raycast replaces them
  // instead of appending.
  ui.Raycast({450.0f, 450.0f}, hits);
  EXPECT_EQ(Names(hits), (std::vector<std::string>{"Top", "Back"}));
  ui.Raycast({900.0f, 900.0f}, hits);
  EXPECT_TRUE(hits.empty());
  EXPECT_FALSE(ui.IsOverElement({900.0f, 900.0f}));
}

TEST_F(UiRaycastTest, SiblingOrderAndCanvasOrderDecideWhatIsOnTop) {
  SceneObject& first = Panel("First", canvasObject, AtLowerLeft({0.0f, 0.0f}, {300.0f, 300.0f}));
  Panel("Second", canvasObject, AtLowerLeft({0.0f, 0.0f}, {300.0f, 300.0f}));
  EXPECT_EQ(ui.TopmostAt({10.0f, 10.0f})->Owner().name, "Second");
  first.transform.SetAsLastSibling();
  EXPECT_EQ(ui.TopmostAt({10.0f, 10.0f})->Owner().name, "First");

  SceneObject& popupObject = world.CreateObject("Popup");
  // At -1 the popup sorts beneath the fixture's canvas, although it was created later.
  UiCanvas& popup = UiCanvas::AddTo(popupObject, {.sortOrder = -1});
  Panel("Dialog", popupObject, AtLowerLeft({0.0f, 0.0f}, {300.0f, 300.0f}));
  EXPECT_EQ(ui.TopmostAt({10.0f, 10.0f})->Owner().name, "First");
  popup.SetSortOrder(1);
  EXPECT_EQ(ui.TopmostAt({10.0f, 10.0f})->Owner().name, "Dialog");

  std::vector<std::string> drawn;
  ui.VisitDrawOrder([&](UiCanvas&, UiElement& element) { drawn.push_back(element.Owner().name); });
  EXPECT_EQ(drawn, (std::vector<std::string>{"Second", "First", "Dialog"}));
}

TEST_F(UiRaycastTest, WorldCanvasesAreDrawnButNeverHit) {
  SceneObject& gate = world.CreateObject("GateCanvas");
  UiCanvas::AddTo(gate, {.space = CanvasSpace::World});
  gate.FindComponent<ScreenRect>()->SetSizeDelta({2.0f, 1.0f});
  gate.transform.SetPosition({0.0f, 0.0f, 40.0f});
  // Anchored to both corners with no extra size, Fill takes the canvas's 2 by 1 box, centred on
  // the origin.
  Panel("Fill", gate, {.anchorMin = Vec2(0.0f), .anchorMax = Vec2(1.0f), .sizeDelta = Vec2(0.0f)});
  EXPECT_EQ(ScreenBox(*world.FindObject("Fill")), (UiRect{{-1.0f, -0.5f}, {1.0f, 0.5f}}));
  EXPECT_EQ(gate.transform.Position(), Vec3(0.0f, 0.0f, 40.0f));  // placed by the scene
  EXPECT_FALSE(ui.IsOverElement({0.0f, 0.0f}));
  int drawn = 0;
  // Adds 1 per element whose canvas is in world space, so Fill must be visited exactly once.
  ui.VisitDrawOrder(
      [&](UiCanvas& owner, UiElement&) { drawn += owner.Space() == CanvasSpace::World; });
  EXPECT_EQ(drawn, 1);
}

}  // namespace
}  // namespace platform
