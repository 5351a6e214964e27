/*
 * A state bound to one tutorial machine; starting, updating or stopping it does nothing.
 */
#pragma once

#include <string_view>

#include "states/State.h"

namespace Korvane::Tutorial {

class TutorialSM;

// A tutorial step without content yet.
class Run : public Tools::States::State {
 public:
  explicit Run(TutorialSM& tutorial) : tutorial(tutorial) {}

  // Not owned: the machine must outlive this state.
  TutorialSM& tutorial;

  std::string_view Name() const override { return "Run"; }
  void OnStart() override {}
  void OnUpdate() override {}
  void OnStop() override {}
};

}  // namespace Korvane::Tutorial
