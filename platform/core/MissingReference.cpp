/*
 * Throws MissingReference with wording that tells a destroyed target from an empty reference.
 */
#include "platform/core/MissingReference.h"

namespace platform {

void ThrowMissingReference(bool held) {
  throw MissingReference(held ? "missing reference: its object was destroyed"
                              : "missing reference: nothing is assigned to it");
}

}  // namespace platform
