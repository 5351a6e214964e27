#pragma once

#include <string_view>

#include "states/State.h"

namespace Korvane::Tutorial {

class TutorialSM;

// The tutorial's first step; for now it only tells a developer how to skip the tutorial.
class Walk : public Tools::States::State {
 public:
  explicit Walk(TutorialSM& machine) : tutorial(machine) {}

  TutorialSM& tutorial;

  std::string_view Name() const override { return "Walk"; }
  void OnStart() override;
  void OnUpdate() override {}
  void OnStop() override {}
};

}  // namespace Korvane::Tutorial
