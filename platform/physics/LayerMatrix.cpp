/*
 * Keeps the layer table symmetric by writing each change into the rows of both layers, while a
 * layer out of range changes nothing and reads as an empty row.
 */
#include "platform/physics/LayerMatrix.h"

namespace platform {

LayerMatrix::LayerMatrix() {
  rows_.fill(kAllLayers);
}

void LayerMatrix::SetMeets(int a, int b, bool meets) {
  if (LayerBit(a) == 0 || LayerBit(b) == 0) {
    return;
  }
  // With a = 2 and b = 5, row 2 gains or loses bit 5 and row 5 bit 2.
  auto set = [meets](LayerMask& row, LayerMask bit) { row = meets ? (row | bit) : (row & ~bit); };
  set(rows_[static_cast<std::size_t>(a)], LayerBit(b));
  set(rows_[static_cast<std::size_t>(b)], LayerBit(a));
}

LayerMask LayerMatrix::Row(int layer) const {
  return LayerBit(layer) != 0 ? rows_[static_cast<std::size_t>(layer)] : LayerMask{0};
}

}  // namespace platform
