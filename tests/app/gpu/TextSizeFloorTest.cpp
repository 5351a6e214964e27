#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "app/gpu/FontAtlas.h"
#include "app/gpu/Utf8.h"
#include "content/GatePops.h"
#include "content/GateWords.h"
#include "content/Hud.h"
#include "content/TutorialHints.h"
#include "level_objects/MultiplierGate.h"
#include "platform/render/Camera.h"
#include "platform/render/CameraDirector.h"
#include "platform/ui/ScreenRect.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UiCanvas.h"
#include "platform/ui/UiSystem.h"
#include "tests/content/PlayedGame.h"

namespace app {
namespace {

using Korvane::Content::testing::PlayedGame;
using platform::TextLabel;

// Capital letters at least this share of the screen's width: 12 pixels on a phone 540 wide.
constexpr float kLeastCapShare = 0.022f;

const platform::UiCanvas* ScreenCanvasOf(const platform::SceneObject& object) {
  for (const platform::SceneObject* at = &object; at != nullptr; at = at->Parent()) {
    if (const auto* canvas = at->FindComponent<platform::UiCanvas>()) {
      return canvas->Space() == platform::CanvasSpace::Screen ? canvas : nullptr;
    }
  }
  return nullptr;
}

// Screen pixels per canvas unit up the label (the way its letters stand), through every scale
// and rotation above it.
float PixelsPerUnit(const TextLabel& label) {
  const platform::ScreenRect& rect = *label.Rect();
  const auto corners = rect.WorldCorners();
  return glm::length(corners[1] - corners[0]) / rect.Size().y;
}

// The pen's travel over the widest line, in canvas units at the label's size.
float WidestLine(const FontAtlas& font, std::string_view text, float size) {
  float widest = 0.0f;
  float width = 0.0f;
  char32_t previous = 0;
  std::size_t index = 0;
  while (index < text.size()) {
    const char32_t codepoint = NextCodepoint(text, index);
    if (codepoint == U'\n') {
      width = 0.0f;
      previous = 0;
      continue;
    }
    width +=
        font.Find(codepoint)->advance + (previous != 0 ? font.Kerning(previous, codepoint) : 0);
    widest = std::max(widest, width);
    previous = codepoint;
  }
  return widest * size / font.BakedHeight();
}

struct Phone {
  const char* name;
  platform::Vec2 screen;
};

void PrintTo(const Phone& phone, std::ostream* out) {
  *out << phone.name;
}

// Every screen text of the game, the shown and the hidden alike (a hidden one shows at some
// moment), except the rules' own labels that another draws for them (left transparent).
class TextSizeFloor : public ::testing::TestWithParam<Phone> {
 protected:
  void SetUp() override {
    ASSERT_TRUE(font_.IsLoaded());
    game_.Boot();
    game_.world.FindService<platform::UiSystem>()->SetScreenSize(GetParam().screen);
    // The settings open, so that their switches show too.
    Korvane::Content::FindSettingsSwitch(game_.world)->Click();
    game_.world.Step(30);
  }

  std::vector<const TextLabel*> ScreenTexts() const {
    std::vector<const TextLabel*> texts;
    for (const TextLabel* label :
         game_.world.FindComponentsInScene<TextLabel>(platform::Search::IncludeInactive)) {
      if (ScreenCanvasOf(label->Owner()) != nullptr && label->color.a > 0.0f) {
        texts.push_back(label);
      }
    }
    return texts;
  }

  float CapHeightPixels(const TextLabel& label) const {
    const FontAtlas::Glyph& capital = *font_.Find(U'H');
    return (capital.max.y - capital.min.y) * label.fontSize / font_.BakedHeight() *
           PixelsPerUnit(label);
  }

  FontAtlas font_{KORVANE_FONT_FILE_FOR_TESTS};
  PlayedGame game_;
};

TEST_P(TextSizeFloor, NoScreenTextIsSmallerThanTheFloor) {
  const float least = kLeastCapShare * GetParam().screen.x;
  const std::vector<const TextLabel*> texts = ScreenTexts();
  ASSERT_GT(texts.size(), 20u);
  for (const TextLabel* label : texts) {
    EXPECT_GE(CapHeightPixels(*label), least)
        << label->Owner().name << " under " << label->Owner().Parent()->name << " (\""
        << label->text << "\", size " << label->fontSize << ")";
  }
}

TEST_P(TextSizeFloor, EveryTextFitsItsBox) {
  for (const TextLabel* label : ScreenTexts()) {
    EXPECT_LE(WidestLine(font_, label->text, label->fontSize), label->Rect()->Size().x + 0.5f)
        << label->Owner().name << " under " << label->Owner().Parent()->name << ": \""
        << label->text << "\"";
  }
}

// The texts written while playing fit where they are written: every hint on the hints' card,
// the widest gate pop.
TEST_P(TextSizeFloor, TheHintsAndTheGatePopsFitTheirBoxes) {
  const auto& hints = *game_.world.FindComponentsInScene<Korvane::Content::TutorialHints>().front();
  const TextLabel& card = *hints.hintText;
  for (const Korvane::Content::Hint& hint : Korvane::Content::Hints()) {
    if (hint.kind != Korvane::Content::HintKind::Swipe) {
      EXPECT_LE(WidestLine(font_, hint.text, card.fontSize), card.Rect()->Size().x) << hint.text;
    }
  }
  const TextLabel& pop =
      *game_.world.FindComponentsInScene<Korvane::Content::GatePops>().front()->text;
  const std::string widest =
      Korvane::Content::GatePopText(Korvane::Gameplay::Gate::PowerType::FIRERATE, -100.5f);
  EXPECT_LE(WidestLine(font_, widest, pop.fontSize), pop.Rect()->Size().x) << widest;
}

// A gate's kind and value, seen from the run camera the moment the gate comes close enough for
// the tutorial to name it, are no smaller than the screens' texts.
TEST(GateLabelSize, ReadsAtTheFloorWhenTheTutorialNamesTheGate) {
  const FontAtlas font(KORVANE_FONT_FILE_FOR_TESTS);
  ASSERT_TRUE(font.IsLoaded());
  PlayedGame game;
  game.Boot();
  const float sight =
      game.world.FindComponentsInScene<Korvane::Content::TutorialHints>().front()->sightDistance;
  ASSERT_TRUE(game.Tap("StartScreen"));
  const auto gates = game.world.FindComponentsInScene<Korvane::Gameplay::Gate::MultiplierGate>();
  ASSERT_FALSE(gates.empty());
  const auto ahead = [&] {
    return gates.front()->Owner().transform.Position().z -
           PlayedGame::Player().Owner().transform.Position().z;
  };
  for (int frame = 0; frame < 1200 && ahead() > sight; ++frame) {
    game.world.Step();
  }
  ASSERT_LE(ahead(), sight);
  const platform::Camera& camera = *platform::Camera::Main(game.world);
  const float screenWidth = game.world.FindService<platform::CameraDirector>()->ScreenSize().x;
  const FontAtlas::Glyph& capital = *font.Find(U'H');
  int measured = 0;
  for (const auto* gate : gates) {
    if (std::abs(gate->Owner().transform.Position().z -
                 gates.front()->Owner().transform.Position().z) > 1.0f) {
      continue;  // only the pair in view
    }
    for (const TextLabel* label : gate->Owner().FindComponentsInDescendants<TextLabel>()) {
      if (label->color.a <= 0.0f || label->text.empty()) {
        continue;
      }
      const auto corners = label->Rect()->WorldCorners();
      const platform::Vec3 low = camera.WorldToScreen(corners[0]);
      const platform::Vec3 high = camera.WorldToScreen(corners[1]);
      const float pixelsPerUnit =
          glm::length(platform::Vec2{high.x - low.x, high.y - low.y}) / label->Rect()->Size().y;
      const float cap =
          (capital.max.y - capital.min.y) * label->fontSize / font.BakedHeight() * pixelsPerUnit;
      EXPECT_GE(cap / screenWidth, kLeastCapShare)
          << label->Owner().name << " \"" << label->text << "\"";
      ++measured;
    }
  }
  EXPECT_GE(measured, 4) << "the kind and the value of both gates";
}

INSTANTIATE_TEST_SUITE_P(Phones, TextSizeFloor,
                         ::testing::Values(Phone{"Portrait540", {540.0f, 960.0f}},
                                           Phone{"Tall1080", {1080.0f, 2400.0f}}),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace app
