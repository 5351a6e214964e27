/*
 * Builds the run's on-screen pieces under the game panel and wires them to the three components
 * that drive them. Each builder makes its images and labels first, then adds its component and
 * hands it references to the parts it will change; nothing here updates them afterwards. The
 * images and labels are passed through NoTouch, since they lie over the area where the finger
 * steers.
 */
#include "content/RunScreen.h"

#include "content/ScreenParts.h"
#include "content/TextOutline.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UiImage.h"

namespace Korvane::Content {

namespace {

using platform::Color;
using platform::SceneObject;
using platform::Vec2;
using platform::World;
using namespace ScreenParts;

// Along the screen's foot, clear of the track ahead: the bar from the start flag to the finish
// flag.
constexpr Vec2 kProgressPlace{0.0f, 64.0f};
constexpr Vec2 kProgressSize{600.0f, 26.0f};
constexpr float kFlag = 58.0f;
constexpr float kMarker = 44.0f;
constexpr Color kProgressBack{0.09f, 0.11f, 0.18f, 0.7f};
constexpr Color kProgressFill{1.0f, 1.0f, 1.0f, 0.95f};

// Low on the screen, under the runner, where the finger is.
constexpr Vec2 kSwipePlace{0.0f, 250.0f};
constexpr Vec2 kSwipeSize{560.0f, 280.0f};
constexpr float kHand = 120.0f;
constexpr float kHandSwing = 150.0f;  // canvas units either side, as the hints swing it
constexpr Color kTrack{1.0f, 1.0f, 1.0f, 0.45f};
// The hints' card: at the runner's feet, so the pieces it speaks of stay in view.
constexpr Vec2 kHintPlace{0.0f, 500.0f};
// Heights from the screen's foot must stay apart: the swipe panel covers 110 to 390 (250 ± 140),
// this card 405 to 595 (500 ± 95).
constexpr Vec2 kHintSize{1000.0f, 190.0f};
constexpr float kHintFont = 48.0f;
// The gate pop: over the runner's head.
constexpr Vec2 kPopPlace{0.0f, 1020.0f};
constexpr Vec2 kPopSize{900.0f, 110.0f};
constexpr float kPopFont = 84.0f;
constexpr float kPopOutline = 5.0f;

// Acts on this one element, not its children, so each new image or label needs its own call.
void NoTouch(platform::UiElement& element) {
  element.raycastTarget = false;
}

LevelProgressBar& BuildProgress(World& world, SceneObject& panelGame) {
  platform::UiImage& back =
      AddImage(world, "LevelProgress", panelGame, At(kBottom, kProgressPlace, kProgressSize), "bar",
               kProgressBack);
  NoTouch(back);
  SceneObject& bar = back.Owner();
  platform::UiImage& fill = AddImage(world, "Fill", bar, Stretched(), "bar", kProgressFill);
  // The fill keeps the bar's full rectangle and is revealed by its amount, starting empty at 0.
  fill.fillMethod = platform::FillMethod::Horizontal;
  fill.SetFillAmount(0.0f);
  NoTouch(fill);
  NoTouch(AddIcon(world, "Start", bar, At(kLeft, {-kFlag * 0.6f, 0}, Vec2(kFlag)), "flag",
                  kProgressFill));
  NoTouch(AddIcon(world, "Finish", bar, At(kRight, {kFlag * 0.6f, 0}, Vec2(kFlag)), "sports_score",
                  kGold));
  // Centred on the bar's left end, the place that matches an empty fill.
  platform::UiImage& marker =
      AddImage(world, "Runner", bar, At(kLeft, {0, 0}, Vec2(kMarker)), "circle", kHelps);
  NoTouch(marker);
  auto& progress = bar.AddComponent<LevelProgressBar>();
  progress.fill = fill;
  progress.marker = marker.Rect();
  return progress;
}

TutorialHints& BuildHints(World& world, SceneObject& panelGame) {
  platform::UiImage& swipe = AddImage(world, "SwipeHint", panelGame,
                                      At(kBottom, kSwipePlace, kSwipeSize), "panel", kShade);
  NoTouch(swipe);
  SceneObject& swipeHand = swipe.Owner();
  // The track the hand swings along, with a stop at either end.
  NoTouch(
      AddImage(world, "Track", swipeHand, At(kTop, {0, -80}, {2 * kHandSwing, 14}), "bar", kTrack));
  // The stops centre on the track's ends: 150 either side of the middle of a track 300 long.
  for (const float side : {-1.0f, 1.0f}) {
    NoTouch(AddImage(world, "Stop", swipeHand, At(kTop, {side * kHandSwing, -80}, Vec2(34.0f)),
                     "circle", kTrack));
  }
  platform::UiImage& hand =
      AddIcon(world, "Hand", swipeHand, At(kTop, {0, -120}, Vec2(kHand)), "touch_app");
  NoTouch(hand);
  NoTouch(AddLabel(world, "Caption", swipeHand, At(kBottom, {0, 42}, {kSwipeSize.x, 70}),
                   std::string(HintOf(HintKind::Swipe).text), kHintFont));

  platform::UiImage& card =
      AddImage(world, "HintCard", panelGame, At(kBottom, kHintPlace, kHintSize), "panel", kCard);
  NoTouch(card);
  NoTouch(
      AddIcon(world, "Bulb", card.Owner(), At(kLeft, {70, 0}, Vec2(84.0f)), "lightbulb", kGold));
  // Shifted right and narrowed to leave room for the bulb: the text spans 120 to 980 of the card's
  // 1000, and the bulb ends at 112.
  platform::TextLabel& text =
      AddLabel(world, "HintText", card.Owner(),
               At(kCentre, {50, 0}, {kHintSize.x - 140, kHintSize.y}), "", kHintFont);
  NoTouch(text);

  // Sits on an object of its own, outside the panels it is given, so their active state doesn't
  // reach it.
  auto& hints = world.CreateObject("Tutorial Hints").AddComponent<TutorialHints>();
  hints.swipeHand = swipeHand;
  hints.hand = hand.Rect();
  hints.handSwing = kHandSwing;
  hints.hintPanel = card.Owner();
  hints.hintText = text;
  return hints;
}

GatePops& BuildPops(World& world, SceneObject& panelGame) {
  platform::TextLabel& text =
      AddLabel(world, "GatePop", panelGame, At(kBottom, kPopPlace, kPopSize), "", kPopFont);
  NoTouch(text);
  TextOutline::AddTo(text, kPopOutline);
  auto& pops = world.CreateObject("Gate Pops").AddComponent<GatePops>();
  pops.text = text;
  return pops;
}

}  // namespace

// The returned references point at components owned by the scene's objects, so they hold only
// while those objects live.
RunScreen BuildRunScreen(World& world, SceneObject& panelGame) {
  LevelProgressBar& progress = BuildProgress(world, panelGame);
  GatePops& pops = BuildPops(world, panelGame);
  TutorialHints& hints = BuildHints(world, panelGame);
  return {.hints = hints, .pops = pops, .progress = progress};
}

}  // namespace Korvane::Content
