/*
 * Steps through the actions by an index that moves on before the call, so an action that throws is
 * not run again.
 */
#include "fuzz/support/FrameScript.h"

namespace fuzz {

void FrameScript::OnFrame() {
  if (next_ < actions.size()) {
    actions[next_++]();
  }
}

}  // namespace fuzz
