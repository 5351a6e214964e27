#pragma once

#include <array>
#include <cstdint>

namespace platform {

// One bit per object layer (0..31).
using LayerMask = std::uint32_t;
inline constexpr LayerMask kAllLayers = 0xFFFFFFFFu;
inline constexpr int kLayerCount = 32;

// The bit of one layer; no bit for a layer outside 0..31.
constexpr LayerMask LayerBit(int layer) {
  return layer >= 0 && layer < kLayerCount ? LayerMask{1} << layer : LayerMask{0};
}

// Which layers meet which: a symmetric table. A pair of colliders whose layers do not meet is
// dropped by the broadphase and never tested shape against shape.
class LayerMatrix {
 public:
  LayerMatrix();  // every layer meets every layer

  bool Meets(int a, int b) const { return (Row(a) & LayerBit(b)) != 0; }
  // Layers outside 0..31 are ignored.
  void SetMeets(int a, int b, bool meets);
  // Every layer that `layer` meets.
  LayerMask Row(int layer) const;

 private:
  std::array<LayerMask, kLayerCount> rows_;
};

}  // namespace platform
