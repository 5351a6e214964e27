#pragma once

#include "level_objects/MultiplierGate.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/TextLabel.h"

namespace Korvane::Content {

// Shows a gate's kind in words ("FIRE RATE") over its panel. The gate's own title text keeps
// the kind's name as its rules write it ("FIRERATE") and is left undrawn: a player reads the
// words, the rules and whoever reads the title keep the name.
class GateKindLabel : public platform::Component {
 public:
  platform::Ref<Gameplay::Gate::MultiplierGate> gate;
  platform::Ref<platform::TextLabel> words;

  // The kind is known once the layout's parameters are loaded, before the gate starts.
  void OnStart() override;
};

}  // namespace Korvane::Content
