/*
 * Reads a font file into memory, rasterises the requested code point ranges into one atlas, and
 * answers glyph and kerning lookups from the result. Load runs once, from the constructor, and its
 * steps depend on their order: parsing, metrics, packing, then the quads read from the packed
 * characters. A failure leaves ranges_ empty, which is what IsLoaded tests, so the lookups give
 * null and Kerning gives 0.
 */
#include "app/gpu/FontAtlas.h"

#include <fmt/format.h>

#include <fstream>
#include <iterator>

#include "platform/core/Log.h"

namespace app {

namespace {

// ASCII, Latin-1 (with × and ·), dashes, quotes, bullet and ellipsis, the euro sign.
constexpr FontAtlas::CodepointRange kTextRanges[] = {
    {0x20, 0x7E}, {0xA0, 0xFF}, {0x2013, 0x2026}, {0x20AC, 0x20AC}};

}  // namespace

FontAtlas::Bake FontAtlas::TextBake() {
  return {.ranges = kTextRanges};
}

FontAtlas::FontAtlas(const std::filesystem::path& fontFile, const Bake& bake) {
  if (!Load(fontFile, bake)) {
    ranges_.clear();
    pixels_.clear();
  }
}

bool FontAtlas::Load(const std::filesystem::path& fontFile, const Bake& bake) {
  std::ifstream in(fontFile, std::ios::binary);
  fontData_.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  if (!in.good() && !in.eof()) {
    platform::WriteLog(bake.failureLevel, fmt::format("font {} cannot be read: {}",
                                                      fontFile.string(), bake.withoutIt));
    return false;
  }
  if (fontData_.empty() || stbtt_InitFont(&font_, fontData_.data(), 0) == 0) {
    platform::WriteLog(bake.failureLevel,
                       fmt::format("font {} is missing or not a TrueType font: {}",
                                   fontFile.string(), bake.withoutIt));
    return false;
  }
  bakedHeight_ = bake.height;
  // Fits ascent minus descent to the baked height: 1900 and -500 font units at 64 pixels give 64 /
  // 2400, so ascent_ is about 50.7 and descent_ about -13.3.
  scale_ = stbtt_ScaleForPixelHeight(&font_, bakedHeight_);
  int ascent = 0;
  int descent = 0;
  int lineGap = 0;
  stbtt_GetFontVMetrics(&font_, &ascent, &descent, &lineGap);
  ascent_ = static_cast<float>(ascent) * scale_;
  descent_ = static_cast<float>(descent) * scale_;
  lineGap_ = static_cast<float>(lineGap) * scale_;

  pixels_.assign(static_cast<std::size_t>(kAtlasSize) * kAtlasSize, 0);
  stbtt_pack_context pack;
  if (stbtt_PackBegin(&pack, pixels_.data(), kAtlasSize, kAtlasSize, 0, bake.padding, nullptr) ==
      0) {
    platform::LogError("font {}: no memory for its atlas", fontFile.string());
    return false;
  }
  // Oversampled horizontally: sharper at the small sizes of a phone's HUD.
  stbtt_PackSetOversampling(&pack, bake.horizontalOversampling, 1);
  bool packed = true;
  for (const CodepointRange& range : bake.ranges) {
    // Both ends are included: 0x20 to 0x7E is 95 glyphs.
    const int count = static_cast<int>(range.last - range.first) + 1;
    std::vector<stbtt_packedchar> chars(static_cast<std::size_t>(count));
    // The call stands to the left of &&, so a failure in an earlier range does not keep later
    // ranges from being packed.
    packed = stbtt_PackFontRange(&pack, fontData_.data(), 0, bakedHeight_,
                                 static_cast<int>(range.first), count, chars.data()) != 0 &&
             packed;
    Range baked{.first = range.first, .glyphs = {}};
    for (int i = 0; i < count; ++i) {
      // The pen starts at 0 for each glyph, so the quad is relative to it and the x that stb
      // leaves behind is the advance.
      float x = 0.0f;
      float y = 0.0f;
      stbtt_aligned_quad quad;
      stbtt_GetPackedQuad(chars.data(), kAtlasSize, kAtlasSize, i, &x, &y, &quad, 0);
      baked.glyphs.push_back({.min = {quad.x0, quad.y0},
                              .max = {quad.x1, quad.y1},
                              .uvMin = {quad.s0, quad.t0},
                              .uvMax = {quad.s1, quad.t1},
                              .advance = x});
    }
    ranges_.push_back(std::move(baked));
  }
  stbtt_PackEnd(&pack);
  if (!packed) {
    platform::LogWarning("font {}: some glyphs did not fit its atlas", fontFile.string());
  }
  return true;
}

const FontAtlas::Glyph* FontAtlas::FindExactly(char32_t codepoint) const {
  for (const Range& range : ranges_) {
    // The lower bound is tested first because the subtraction is unsigned and would wrap. 'A' in
    // the range from 0x20 is index 0x41 - 0x20 = 33.
    if (codepoint >= range.first && codepoint - range.first < range.glyphs.size()) {
      return &range.glyphs[codepoint - range.first];
    }
  }
  return nullptr;
}

const FontAtlas::Glyph* FontAtlas::Find(char32_t codepoint) const {
  const Glyph* glyph = FindExactly(codepoint);
  // When '?' itself is missing, a second lookup could not find it either.
  return glyph != nullptr || codepoint == U'?' ? glyph : FindExactly(U'?');
}

float FontAtlas::Kerning(char32_t left, char32_t right) const {
  // After a failed load font_ may not be initialised, so stb must not be asked.
  if (!IsLoaded()) {
    return 0.0f;
  }
  return static_cast<float>(stbtt_GetCodepointKernAdvance(&font_, static_cast<int>(left),
                                                          static_cast<int>(right))) *
         scale_;
}

}  // namespace app
