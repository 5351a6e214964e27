/*
 * Passes the component's enable callback on to the listeners of `onShown`.
 */
#include "content/ShowEvent.h"

namespace Korvane::Content {

void ShowEvent::OnEnable() {
  onShown.Invoke();
}

}  // namespace Korvane::Content
