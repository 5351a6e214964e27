#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/render/AnimationGraph.h"
#include "platform/render/NamedValues.h"

namespace platform {

// Plays a character's animation graph: which clip is showing and for how long. The program
// poses the model from CurrentState() and StateTime().
//
// Once per frame, in the late steps, the first transition (in the graph's order) that leaves
// the current state and is ready is taken: at most one a frame. A raised trigger stays raised
// until a transition uses it or it is cleared, so a trigger raised before its state is reached
// still counts there. Flags and numbers keep their values; unset ones read false and 0.
class CharacterAnimator : public Component {
 public:
  CharacterAnimator() = default;
  explicit CharacterAnimator(AnimationGraph graph);

  // Starts again in the graph's first state. Transitions that name a state the graph lacks are
  // logged and left out.
  void SetGraph(AnimationGraph graph);
  const AnimationGraph& Graph() const { return graph_; }

  // A trigger that no transition uses is logged and ignored (a misspelt name shows up).
  void RaiseTrigger(std::string_view trigger);
  void ClearTrigger(std::string_view trigger);
  bool IsRaised(std::string_view trigger) const;
  void SetFlag(std::string_view parameter, bool value) { flags_.Set(parameter, value); }
  void SetNumber(std::string_view parameter, float value) { numbers_.Set(parameter, value); }
  bool Flag(std::string_view parameter) const { return flags_.Get(parameter).value_or(false); }
  float Number(std::string_view parameter) const { return numbers_.Get(parameter).value_or(0.0f); }

  // Empty for a graph without states.
  std::string_view CurrentState() const;
  // Seconds of game time in the current state.
  float StateTime() const { return stateTime_; }
  // Plays of the current clip so far (stopping at 1 for a clip that does not loop); a clip
  // with a pace parameter moves on at that pace.
  float ClipProgress() const;

  // Takes a ready transition, then moves the state's clock on by `seconds`.
  void Advance(float seconds);
  void OnLateFrame() override;

 private:
  struct Link {
    int from;  // -1: any state
    int to;
    int trigger;         // -1: none
    std::size_t source;  // the graph's transition, for its conditions
  };

  int StateIndex(std::string_view name) const;
  int TriggerIndex(std::string_view name) const;
  bool IsReady(const Link& link) const;
  bool Holds(const AnimationCondition& condition) const;
  float PlaysSoFar() const;
  float Pace() const;

  AnimationGraph graph_;
  std::vector<Link> links_;
  std::vector<std::string> triggers_;
  std::vector<char> raised_;
  NamedValues<bool> flags_;
  NamedValues<float> numbers_;
  int state_ = -1;
  float stateTime_ = 0.0f;
  float clipTime_ = 0.0f;  // the clip's own clock: the state's time at the clip's pace
};

}  // namespace platform
