/*
 * At start, puts the gate's type into words on the label and makes the gate's own title
 * transparent; without both, nothing changes.
 */
#include "content/GateKindLabel.h"

#include <string>

#include "content/GateWords.h"

namespace Korvane::Content {

void GateKindLabel::OnStart() {
  Gameplay::Gate::MultiplierGate* rules = gate.Get();
  platform::TextLabel* label = words.Get();
  if (rules == nullptr || label == nullptr) {
    return;
  }
  label->text = std::string(GateKindWords(rules->Data.Type));
  if (platform::TextLabel* title = rules->T_Power.Get()) {
    title->color.a = 0.0f;
  }
}

}  // namespace Korvane::Content
