#pragma once

#include <stb_truetype.h>

#include <cstdint>
#include <filesystem>
#include <vector>

#include "platform/math/Math.h"

namespace app {

// The glyphs of one TrueType font rasterised once into a single-channel atlas with
// stb_truetype: printable ASCII, Latin-1 and common punctuation. Sizes below are in pixels at
// kBakedHeight; scale them by size / kBakedHeight to draw at another size.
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

  // A font file that cannot be read or parsed leaves the atlas empty, with a logged error:
  // text is then not drawn, and everything else is.
  explicit FontAtlas(const std::filesystem::path& fontFile);
  FontAtlas(const FontAtlas&) = delete;
  FontAtlas& operator=(const FontAtlas&) = delete;

  bool IsLoaded() const { return !ranges_.empty(); }
  // kAtlasSize squared coverage values, rows from the top.
  const std::vector<std::uint8_t>& Pixels() const { return pixels_; }

  // A code point the font lacks draws as '?'; null only when the atlas is empty.
  const Glyph* Find(char32_t codepoint) const;
  float Kerning(char32_t left, char32_t right) const;
  float Ascent() const { return ascent_; }
  float Descent() const { return descent_; }  // negative: below the baseline
  float LineHeight() const { return ascent_ - descent_ + lineGap_; }

 private:
  struct Range {
    char32_t first;
    std::vector<Glyph> glyphs;
  };

  bool Load(const std::filesystem::path& fontFile);

  std::vector<unsigned char> fontData_;  // stbtt_fontinfo points into it
  stbtt_fontinfo font_{};
  float scale_ = 0.0f;
  std::vector<std::uint8_t> pixels_;
  std::vector<Range> ranges_;
  float ascent_ = 0.0f;
  float descent_ = 0.0f;
  float lineGap_ = 0.0f;
};

}  // namespace app
