/*
 * Turns the UI elements that UiSystem visits into textured quads and triangles in a SpriteBatch.
 * DrawScreen and DrawWorld each pick the canvases of one space and pass their elements to
 * DrawElement, which hands labels to the TextDrawer and images to DrawImage; that chooses between
 * an icon glyph, a radial fan, a cropped quad and nine stretched pieces. Geometry is worked out in
 * the element's local rectangle, y up, and its matrix places it. FindPointedControls must run
 * before the screen elements are visited, because Look compares their controls with hovered_ and
 * held_.
 */
#include "app/gpu/CanvasDrawer.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <numbers>

#include "platform/core/World.h"
#include "platform/input/InputSystem.h"
#include "platform/ui/ScreenRect.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UiCanvas.h"
#include "platform/ui/UiControl.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiSystem.h"

namespace app {

namespace {

using platform::Color;
using platform::Mat4;
using platform::UiRect;
using platform::Vec2;
using platform::Vec3;

Color Scaled(Color color, float factor) {
  return {color.r * factor, color.g * factor, color.b * factor, color.a};
}

// Moves each channel by a share of its distance to 1: 0.5 with an amount of 0.18 gives 0.5 + 0.5 *
// 0.18 = 0.59.
Color TowardWhite(Color color, float amount) {
  return {color.r + (1.0f - color.r) * amount, color.g + (1.0f - color.g) * amount,
          color.b + (1.0f - color.b) * amount, color.a};
}

TextDrawer::Horizontal HorizontalOf(platform::TextAlign align) {
  switch (align) {
    case platform::TextAlign::TopLeft:
    case platform::TextAlign::Left:
    case platform::TextAlign::BottomLeft:
      return TextDrawer::Horizontal::Left;
    case platform::TextAlign::TopRight:
    case platform::TextAlign::Right:
    case platform::TextAlign::BottomRight:
      return TextDrawer::Horizontal::Right;
    default:
      return TextDrawer::Horizontal::Center;
  }
}

TextDrawer::Vertical VerticalOf(platform::TextAlign align) {
  switch (align) {
    case platform::TextAlign::TopLeft:
    case platform::TextAlign::Top:
    case platform::TextAlign::TopRight:
      return TextDrawer::Vertical::Top;
    case platform::TextAlign::BottomLeft:
    case platform::TextAlign::Bottom:
    case platform::TextAlign::BottomRight:
      return TextDrawer::Vertical::Bottom;
    default:
      return TextDrawer::Vertical::Middle;
  }
}

// A point of the rectangle with its texture coordinate (texture rows run from the top).
SpriteBatch::Corner CornerAt(const Mat4& placement, const UiRect& rect, Vec2 point) {
  const Vec2 size = rect.Size();
  // A rectangle with no width or height gets 0 on that axis instead of a division by zero. v is
  // flipped because y runs up while rows run down: a point a quarter of the way up gets v = 0.75.
  const Vec2 uv{size.x != 0.0f ? (point.x - rect.min.x) / size.x : 0.0f,
                size.y != 0.0f ? 1.0f - (point.y - rect.min.y) / size.y : 0.0f};
  return {Vec3(placement * platform::Vec4(point, 0.0f, 1.0f)), uv};
}

// uvMin belongs to the top left corner and uvMax to the bottom right, while min is the bottom
// left, so the quad's lower corners take uvMax.y.
void AddPlacedRect(SpriteBatch& batch, const Mat4& placement, Vec2 min, Vec2 max, Vec2 uvMin,
                   Vec2 uvMax, Color color) {
  const auto at = [&placement](float x, float y) {
    return Vec3(placement * platform::Vec4(x, y, 0.0f, 1.0f));
  };
  batch.AddQuad({at(min.x, min.y), {uvMin.x, uvMax.y}}, {at(max.x, min.y), {uvMax.x, uvMax.y}},
                {at(max.x, max.y), {uvMax.x, uvMin.y}}, {at(min.x, max.y), {uvMin.x, uvMin.y}},
                color);
}

}  // namespace

// Keeps a reference, so the TextDrawer must outlive this object.
CanvasDrawer::CanvasDrawer(TextDrawer& text) : text_(text) {}

void CanvasDrawer::DrawScreen(platform::World& world, SpriteBatch& batch, Vec2 screenSize) {
  const auto* ui = world.FindService<platform::UiSystem>();
  if (ui == nullptr) {
    return;
  }
  // Without a depth test the visiting order alone decides what covers what; without culling,
  // elements mirrored by a negative scale still show.
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  // Alpha uses the source factor GL_ONE to keep the target's coverage: half transparent over
  // opaque leaves 0.5 + 1 * 0.5 = 1, where GL_SRC_ALPHA would leave 0.25 + 0.5 = 0.75.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  batch.Begin(glm::ortho(0.0f, screenSize.x, 0.0f, screenSize.y));
  FindPointedControls(world);
  ui->VisitDrawOrder([&](platform::UiCanvas& canvas, platform::UiElement& element) {
    if (canvas.Space() == platform::CanvasSpace::Screen) {
      DrawElement(element, true, batch);
    }
  });
  batch.End();
}

// Sets no depth or blend state of its own, unlike DrawScreen, and passes onScreen as false, so
// elements in the scene keep their plain colour and show no hover or press.
void CanvasDrawer::DrawWorld(platform::World& world, SpriteBatch& batch,
                             const Mat4& viewProjection) {
  const auto* ui = world.FindService<platform::UiSystem>();
  if (ui == nullptr) {
    return;
  }
  batch.Begin(viewProjection);
  ui->VisitDrawOrder([&](platform::UiCanvas& canvas, platform::UiElement& element) {
    if (canvas.Space() == platform::CanvasSpace::World) {
      DrawElement(element, false, batch);
    }
  });
  batch.End();
}

void CanvasDrawer::DrawElement(const platform::UiElement& element, bool onScreen,
                               SpriteBatch& batch) {
  const platform::ScreenRect* rect = element.Rect();
  if (rect == nullptr) {
    return;
  }
  const Color color = onScreen ? Look(element) : element.color;
  if (color.a <= 0.0f) {
    return;
  }
  const Mat4& placement = element.Owner().transform.LocalToWorld();
  const UiRect local = rect->LocalRect();
  if (const auto* label = dynamic_cast<const platform::TextLabel*>(&element)) {
    text_.Draw(batch,
               {.text = label->text,
                .size = label->fontSize,
                .min = local.min,
                .max = local.max,
                .horizontal = HorizontalOf(label->align),
                .vertical = VerticalOf(label->align),
                .wrap = false,
                .color = color},
               placement);
  } else if (const auto* image = dynamic_cast<const platform::UiImage*>(&element)) {
    DrawImage(*image, placement, local, color, batch);
  }
}

void CanvasDrawer::DrawImage(const platform::UiImage& image, const Mat4& placement,
                             const UiRect& rect, Color color, SpriteBatch& batch) {
  const SpriteLibrary::Drawing drawing = sprites_.Resolve(image.sprite);
  if (drawing.glyph != nullptr) {
    DrawIcon(*drawing.glyph, placement, rect, color, batch);
    return;
  }
  const SpriteLibrary::Shape shape = drawing.shape;
  // Set before the branch because DrawRadial adds its triangles without choosing a texture.
  batch.SetTexture(sprites_.TextureOf(shape));
  if (image.fillMethod == platform::FillMethod::Radial) {
    DrawRadial(image, placement, rect, color, batch);
    return;
  }
  const UiRect filled = image.FilledRect(rect);
  if (filled.Size().x <= 0.0f || filled.Size().y <= 0.0f) {
    return;
  }
  if (shape != SpriteLibrary::Shape::Rounded) {
    // Texture coordinates come from the whole rectangle, so a partial fill crops the picture
    // rather than squeezing it: a bar 100 wide filled to its left 40 samples u from 0 to 0.4. The
    // corner at filled.min has the larger v, hence the mixed pairs below.
    const SpriteBatch::Corner a = CornerAt(placement, rect, filled.min);
    const SpriteBatch::Corner c = CornerAt(placement, rect, filled.max);
    AddPlacedRect(batch, placement, filled.min, filled.max, {a.uv.x, c.uv.y}, {c.uv.x, a.uv.y},
                  color);
    return;
  }
  // Nine pieces: the corners keep their radius, the edges and the middle stretch.
  const float radius = SpriteLibrary::CornerRadius(filled.Size());
  // The slices are cut from the filled part, so a partly filled bar still ends in round corners.
  // From x = 0, a width of 100 and a radius of 10 give columns 0 to 10, 10 to 90 and 90 to 100.
  const float xs[] = {filled.min.x, filled.min.x + radius, filled.max.x - radius, filled.max.x};
  const float ys[] = {filled.min.y, filled.min.y + radius, filled.max.y - radius, filled.max.y};
  constexpr float f = SpriteLibrary::kCornerTextureFraction;
  const float us[] = {0.0f, f, 1.0f - f, 1.0f};
  const float vs[] = {1.0f, 1.0f - f, f, 0.0f};  // rows from the top
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      // When the radius is half a side, the middle column or row has no extent and is left out.
      if (xs[column + 1] <= xs[column] || ys[row + 1] <= ys[row]) {
        continue;
      }
      AddPlacedRect(batch, placement, {xs[column], ys[row]}, {xs[column + 1], ys[row + 1]},
                    {us[column], vs[row + 1]}, {us[column + 1], vs[row]}, color);
    }
  }
}

void CanvasDrawer::DrawIcon(const FontAtlas::Glyph& glyph, const Mat4& placement,
                            const UiRect& rect, Color color, SpriteBatch& batch) {
  // The glyph's em square, centred in the rectangle and as big as its shorter side.
  const FontAtlas& icons = sprites_.Icons();
  const float side = std::min(rect.Size().x, rect.Size().y);
  if (side <= 0.0f) {
    return;
  }
  const float scale = side / icons.BakedHeight();
  const Vec2 center = rect.Center();
  const float pen = center.x - glyph.advance * scale * 0.5f;
  // Descent is negative, so half the sum is the line's middle above the baseline: 50 and -14 at
  // scale 1 put the baseline 18 below the centre. Glyph corners are y down, so they are subtracted
  // below, and max.y gives the bottom edge.
  const float baseline = center.y - (icons.Ascent() + icons.Descent()) * scale * 0.5f;
  batch.SetTexture(sprites_.IconTexture());
  AddPlacedRect(batch, placement, {pen + glyph.min.x * scale, baseline - glyph.max.y * scale},
                {pen + glyph.max.x * scale, baseline - glyph.min.y * scale}, glyph.uvMin,
                glyph.uvMax, color);
}

void CanvasDrawer::DrawRadial(const platform::UiImage& image, const Mat4& placement,
                              const UiRect& rect, Color color, SpriteBatch& batch) {
  const float amount = image.FillAmount();
  if (amount <= 0.0f) {
    return;
  }
  constexpr int kSegments = 64;  // over a full turn
  constexpr float kTau = 2.0f * std::numbers::pi_v<float>;
  const Vec2 center = rect.Center();
  const Vec2 half = rect.Size() * 0.5f;
  // Where a ray from the centre at `angle` leaves the rectangle.
  const auto edgePoint = [&](float angle) {
    const Vec2 direction{std::cos(angle), std::sin(angle)};
    // A ray nearly parallel to an axis would divide by almost zero; the huge distance lets the
    // other axis win the minimum. With half = (50, 20) and angle 0, tx is 50, a point on the right
    // edge.
    const float tx = std::abs(direction.x) > 1e-6f ? half.x / std::abs(direction.x) : 1e9f;
    const float ty = std::abs(direction.y) > 1e-6f ? half.y / std::abs(direction.y) : 1e9f;
    return center + direction * std::min(tx, ty);
  };
  // From twelve o'clock, clockwise unless reversed.
  const float start = kTau * 0.25f;
  // Angles grow counterclockwise with y up, so clockwise is negative. An amount of 0.25 sweeps
  // from a quarter turn down to angle 0, three o'clock.
  const float sweep = (image.fillReversed ? 1.0f : -1.0f) * kTau * amount;
  // At most 1/64 of a turn per triangle: 0.25 takes 16 steps, and a sliver of 0.01 rounds 0.64 up
  // to one.
  const int steps = std::max(1, static_cast<int>(std::ceil(kSegments * amount)));
  const SpriteBatch::Corner middle = CornerAt(placement, rect, center);
  SpriteBatch::Corner previous = CornerAt(placement, rect, edgePoint(start));
  for (int i = 1; i <= steps; ++i) {
    const float angle = start + sweep * static_cast<float>(i) / static_cast<float>(steps);
    const SpriteBatch::Corner next = CornerAt(placement, rect, edgePoint(angle));
    batch.AddTriangle(middle, previous, next, color);
    previous = next;
  }
}

void CanvasDrawer::FindPointedControls(platform::World& world) {
  // Cleared first, so that a world without UI or input leaves no control of an earlier frame
  // looking hovered or held.
  hovered_ = nullptr;
  held_ = nullptr;
  const auto* ui = world.FindService<platform::UiSystem>();
  const auto* input = world.FindService<platform::InputSystem>();
  if (ui == nullptr || input == nullptr) {
    return;
  }
  // Held: a finger that went down on a control and is still over it.
  for (const platform::Finger& finger : input->Fingers()) {
    const platform::UiControl* under = ui->ControlAt(finger.screenPosition);
    // A finger lifted this frame no longer holds. Both positions are looked up afresh on each
    // call, so sliding off the control ends the press and sliding back restores it. The first
    // finger that qualifies wins.
    if (!finger.wentUp && under != nullptr && ui->ControlAt(finger.startScreenPosition) == under) {
      held_ = under;
      break;
    }
  }
  hovered_ = ui->ControlAt(input->Pointer().position);
}

Color CanvasDrawer::Look(const platform::UiElement& element) const {
  const auto* own = element.Owner().FindComponent<platform::UiControl>();
  // Tested first, so a control that is not interactable shows neither press nor hover on its own
  // face. Opaque white becomes 0.55 grey at alpha 0.7.
  if (own != nullptr && !own->interactable) {
    Color faded = Scaled(element.color, 0.55f);
    faded.a *= 0.7f;
    return faded;
  }
  // A press darkens the whole control, the icons and captions on it too; the pointer over it
  // lightens only its own face.
  const auto* control =
      own != nullptr ? own : element.Owner().FindComponentInAncestors<platform::UiControl>();
  // Comes before the hover test, so a control both held and hovered is darkened.
  if (control != nullptr && control == held_ && control->interactable) {
    return Scaled(element.color, 0.78f);
  }
  if (own != nullptr && own == hovered_) {
    return TowardWhite(element.color, 0.18f);
  }
  return element.color;
}

}  // namespace app
