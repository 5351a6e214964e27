/*
 * Rasterizes the basic shapes into coverage textures at construction, bakes the icon font beside
 * them, and turns sprite names into one or the other. Resolve asks the catalog first, then looks
 * up the glyph and reads a shape from the name the catalog hands back. The caller then takes its
 * texture from IconTexture or TextureOf. Construction order matters: iconTexture_ and catalog_
 * both depend on whether icons_ has loaded.
 */
#include "app/gpu/SpriteLibrary.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <vector>

namespace app {

namespace {

// Big discs (the bonus wheel spans 600 units) keep a crisp edge at this size.
constexpr int kSize = 256;
// Big enough to stay sharp on a full-HD phone's largest HUD button.
constexpr float kIconBakedHeight = 128.0f;

// Coverage of a shape given by its signed distance in pixels (negative inside), smoothed over
// one pixel so edges stay soft when scaled.
template <class Distance>
Texture Rasterize(Distance distance) {
  std::vector<std::uint8_t> pixels(static_cast<std::size_t>(kSize) * kSize);
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      // Measured at the pixel's centre. A distance of -0.5 or less gives 255, 0 gives 127 and 0.5
      // or more gives 0.
      const float d = distance(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
      pixels[static_cast<std::size_t>(y * kSize + x)] =
          static_cast<std::uint8_t>(std::clamp(0.5f - d, 0.0f, 1.0f) * 255.0f);
    }
  }
  return Texture::FromCoverage({kSize, kSize}, pixels);
}

float SegmentDistance(float x, float y, float ax, float ay, float bx, float by) {
  const float px = x - ax;
  const float py = y - ay;
  const float dx = bx - ax;
  const float dy = by - ay;
  // Projects the point onto the line and clamps to the segment, so beyond an end the distance is
  // to that end. For a segment from (0, 0) to (10, 0), the point (13, 4) gets t 1 and distance 5.
  // The ends must differ, as their squared distance is the divisor.
  const float t = std::clamp((px * dx + py * dy) / (dx * dx + dy * dy), 0.0f, 1.0f);
  return std::hypot(px - dx * t, py - dy * t);
}

std::vector<FontAtlas::CodepointRange> IconRanges() {
  std::vector<FontAtlas::CodepointRange> ranges;
  for (const IconCatalog::Icon& icon : IconCatalog::Icons()) {
    ranges.push_back({icon.codepoint, icon.codepoint});
  }
  return ranges;
}

// The result holds a view of the ranges, not a copy. The constructor passes a temporary vector,
// which lives until the initializer of icons_ is done.
FontAtlas::Bake IconBake(std::span<const FontAtlas::CodepointRange> ranges) {
  return {.ranges = ranges,
          .height = kIconBakedHeight,
          .horizontalOversampling = 1,
          .padding = 8,
          .failureLevel = platform::LogLevel::Warning,
          .withoutIt = "the HUD's icons are drawn as plain shapes"};
}

}  // namespace

SpriteLibrary::SpriteLibrary() : SpriteLibrary(KORVANE_ICON_FONT_FILE) {}

SpriteLibrary::SpriteLibrary(const std::filesystem::path& iconFont)
    : circle_(Rasterize([](float x, float y) {
        // A radius of 127 around the centre at 128: the spare pixel lets the edge fade to zero
        // inside the texture instead of being cut off at its border.
        return std::hypot(x - kSize * 0.5f, y - kSize * 0.5f) - kSize * 0.5f + 1.0f;
      })),
      // A quarter circle in each corner of the texture; the middle is stretched.
      rounded_(Rasterize([](float x, float y) {
        // The fraction of 0.5 makes the radius 128, so both clamps always give 128 and the four
        // corners meet as a full disc. A smaller fraction would leave a solid middle between them.
        const float radius = kSize * kCornerTextureFraction;
        const float cx = std::clamp(x, radius, kSize - radius);
        const float cy = std::clamp(y, radius, kSize - radius);
        return std::hypot(x - cx, y - cy) - radius + 1.0f;
      })),
      checkmark_(Rasterize([](float x, float y) {
        // Texture rows run from the top: the tick's point is low in the picture.
        // Drawn on a 128-unit square, scaled to the texture.
        const float unit = kSize / 128.0f;
        // Half the line's thickness, about 20 pixels: taking it off the distance to the nearer
        // segment gives both strokes width and round ends.
        const float stroke = kSize * 0.08f;
        return std::min(
                   SegmentDistance(x, y, 20.0f * unit, 66.0f * unit, 50.0f * unit, 98.0f * unit),
                   SegmentDistance(x, y, 50.0f * unit, 98.0f * unit, 108.0f * unit, 30.0f * unit)) -
               stroke;
      })),
      icons_(iconFont, IconBake(IconRanges())),
      iconTexture_(icons_.IsLoaded()
                       ? Texture::FromCoverage({FontAtlas::kAtlasSize, FontAtlas::kAtlasSize},
                                               icons_.Pixels())
                       : Texture::White()),
      catalog_(icons_.IsLoaded()) {}

SpriteLibrary::Shape SpriteLibrary::ShapeOf(std::string_view sprite) {
  struct Word {
    std::string_view word;
    Shape shape;
  };
  // Entries must be lower case, as just the sprite's letters are lowered in the comparison.
  static constexpr Word kWords[] = {
      {"circle", Shape::Circle},  {"coin", Shape::Circle},     {"dot", Shape::Circle},
      {"round", Shape::Circle},   {"check", Shape::Checkmark}, {"checkmark", Shape::Checkmark},
      {"tick", Shape::Checkmark}, {"on", Shape::Checkmark},    {"rounded", Shape::Rounded},
      {"button", Shape::Rounded}, {"panel", Shape::Rounded},   {"bar", Shape::Rounded},
      {"icon", Shape::Rounded},
  };
  // Digits count as part of a word, so "coin2" does not match "coin". The cast is needed because
  // isalnum is undefined for negative char values.
  const auto isWordCharacter = [](char c) {
    return std::isalnum(static_cast<unsigned char>(c)) != 0;
  };
  std::size_t at = 0;
  while (at < sprite.size()) {
    while (at < sprite.size() && !isWordCharacter(sprite[at])) {
      ++at;
    }
    std::size_t end = at;
    while (end < sprite.size() && isWordCharacter(sprite[end])) {
      ++end;
    }
    // Whole words are compared and the earliest in the name wins: "button_on" is Rounded, not
    // Checkmark. Separators at the end of a name leave an empty word here, which matches nothing
    // and ends the loop.
    const std::string_view word = sprite.substr(at, end - at);
    for (const Word& known : kWords) {
      const bool same =
          word.size() == known.word.size() &&
          std::equal(word.begin(), word.end(), known.word.begin(), [](char a, char b) {
            return std::tolower(static_cast<unsigned char>(a)) == b;
          });
      if (same) {
        return known.shape;
      }
    }
    at = end;
  }
  return Shape::Plain;
}

SpriteLibrary::Drawing SpriteLibrary::Resolve(std::string_view sprite) {
  const IconCatalog::Choice choice = catalog_.Choose(sprite);
  // Codepoint 0 means no icon was chosen. The shape is filled in either way, so there is something
  // to draw when the glyph is null.
  const FontAtlas::Glyph* glyph =
      choice.codepoint != 0 ? icons_.FindExactly(choice.codepoint) : nullptr;
  return {.glyph = glyph, .shape = ShapeOf(choice.shapeSprite)};
}

GLuint SpriteLibrary::TextureOf(Shape shape) const {
  switch (shape) {
    case Shape::Circle:
      return circle_.Id();
    case Shape::Rounded:
      return rounded_.Id();
    case Shape::Checkmark:
      return checkmark_.Id();
    case Shape::Plain:
      break;
  }
  return plain_.Id();
}

float SpriteLibrary::CornerRadius(platform::Vec2 size) {
  // At most 24, and at most half the shorter side so that opposite corners do not overlap: 100 by
  // 30 gives 15. A negative size gives 0.
  return std::max(0.0f, std::min({24.0f, size.x * 0.5f, size.y * 0.5f}));
}

}  // namespace app
