/*
 * Registers the component in CORE::DEBUG at creation, unless already held.
 */
#include "foundation/Debugger.h"

#include "foundation/CORE.h"

namespace Korvane::Main {

void Debugger::OnCreate() {
  if (!CORE::DEBUG.IsHeld()) {
    CORE::DEBUG = this;
  }
}

}  // namespace Korvane::Main
