#pragma once

#include <string>
#include <vector>

namespace platform {

// One test of a parameter that a transition needs to pass.
struct AnimationCondition {
  enum class Test { IsTrue, IsFalse, Above, Below };

  std::string parameter{};
  Test test = Test::IsTrue;
  float threshold = 0.0f;  // for Above and Below
};

struct AnimationState {
  std::string name{};
  float seconds = 1.0f;  // length of one play of the clip
  bool loops = true;
  // A number parameter the clip's pace follows: each frame moves the clip on by its time × the
  // number (below 0 or not a number counts as 0). Empty: the clip plays at its own pace.
  std::string paceParameter{};
};

// A move from one state to another: when its trigger is raised (no trigger: whenever) and all
// its conditions hold. An empty `from` leaves any state but `to` itself. With `afterClip` it
// waits, besides, until the current state's clip has played once through (a stumble that
// runs to its end before the run goes on).
struct AnimationTransition {
  std::string from{};
  std::string to{};
  std::string trigger{};
  std::vector<AnimationCondition> conditions{};
  bool afterClip = false;
};

// A character's animation as the designer draws it. The first state is where it begins;
// transitions are tried in this order.
struct AnimationGraph {
  std::vector<AnimationState> states{};
  std::vector<AnimationTransition> transitions{};
};

}  // namespace platform
