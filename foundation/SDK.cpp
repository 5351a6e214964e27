/*
 * Registers the component in CORE::SDK at creation, replacing any earlier reference.
 */
#include "foundation/SDK.h"

#include "foundation/CORE.h"

namespace Korvane::Main {

void SDK::OnCreate() {
  CORE::SDK = this;
}

}  // namespace Korvane::Main
