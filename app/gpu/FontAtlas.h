#pragma once

#include <stb_truetype.h>

#include <cstdint>
#include <filesystem>
#include <span>
#include <string_view>
#include <vector>

#include "platform/core/Log.h"
#include "platform/math/Math.h"

namespace app {

// The glyphs of one TrueType font rasterised once into a single-channel atlas with
// stb_truetype. Sizes below are in pixels at BakedHeight(); scale them by size / BakedHeight()
// to draw at another size.
class FontAtlas {
 public:
  static constexpr float kBakedHeight = 64.0f;
  static constexpr int kAtlasSize = 1024;

  struct Glyph {
    // Corners relative to the pen on the baseline, y down.
    platform::Vec2 min;
    platform::Vec2 max;
    platform::Vec2 uvMin;
    platform::Vec2 uvMax;
    float advance = 0.0f;
  };

  struct CodepointRange {
    char32_t first;
    char32_t last;
  };

  // What to bake, and what a font that cannot be used means for the player.
  struct Bake {
    std::span<const CodepointRange> ranges;
    float height = kBakedHeight;
    // Sharper small text; big glyphs need none and take less of the atlas without it.
    unsigned int horizontalOversampling = 2;
    // Empty texels around each glyph: the atlas is mipmapped, and a glyph drawn at a quarter
    // of its baked size reads from a level where each texel covers 4 x 4 of the atlas, so a
    // thinner gap lets the neighbours' strokes bleed in at the quad's edge.
    int padding = 4;
    platform::LogLevel failureLevel = platform::LogLevel::Error;
    std::string_view withoutIt = "text will not be drawn";
  };

  // The HUD's text: printable ASCII, Latin-1 and common punctuation.
  static Bake TextBake();

  // A font file that cannot be read or parsed leaves the atlas empty, with one logged line
  // at the bake's failure level: what it would have drawn is then not drawn.
  explicit FontAtlas(const std::filesystem::path& fontFile, const Bake& bake = TextBake());
  FontAtlas(const FontAtlas&) = delete;
  FontAtlas& operator=(const FontAtlas&) = delete;

  bool IsLoaded() const { return !ranges_.empty(); }
  float BakedHeight() const { return bakedHeight_; }
  // kAtlasSize squared coverage values, rows from the top.
  const std::vector<std::uint8_t>& Pixels() const { return pixels_; }

  // A code point the atlas lacks draws as '?' (null when it has no '?', or is empty).
  const Glyph* Find(char32_t codepoint) const;
  // Only the code points baked, with no stand-in.
  const Glyph* FindExactly(char32_t codepoint) const;
  float Kerning(char32_t left, char32_t right) const;
  float Ascent() const { return ascent_; }
  float Descent() const { return descent_; }  // negative: below the baseline
  float LineHeight() const { return ascent_ - descent_ + lineGap_; }

 private:
  struct Range {
    char32_t first;
    std::vector<Glyph> glyphs;
  };

  bool Load(const std::filesystem::path& fontFile, const Bake& bake);

  std::vector<unsigned char> fontData_;  // stbtt_fontinfo points into it
  stbtt_fontinfo font_{};
  float scale_ = 0.0f;
  float bakedHeight_ = kBakedHeight;
  std::vector<std::uint8_t> pixels_;
  std::vector<Range> ranges_;
  float ascent_ = 0.0f;
  float descent_ = 0.0f;
  float lineGap_ = 0.0f;
};

}  // namespace app
