/*
 * Turns a graph written with names into links of indices once, in SetGraph, then steps through it
 * frame by frame. Advance takes the first link that passes IsReady, then moves two clocks:
 * stateTime_ in game time and clipTime_ at the state's pace. raised_ runs parallel to triggers_,
 * one slot per distinct trigger name. state_ is -1 while the graph has no states; PlaysSoFar and
 * Pace index with it unchecked, so their callers test it first.
 */
#include "platform/render/CharacterAnimator.h"

#include <algorithm>
#include <utility>

#include "platform/core/World.h"

namespace platform {

CharacterAnimator::CharacterAnimator(AnimationGraph graph) {
  SetGraph(std::move(graph));
}

// Flags and numbers outlive a change of graph; raised triggers do not, as their slots are numbered
// anew.
void CharacterAnimator::SetGraph(AnimationGraph graph) {
  graph_ = std::move(graph);
  links_.clear();
  triggers_.clear();
  for (std::size_t i = 0; i < graph_.transitions.size(); ++i) {
    const AnimationTransition& transition = graph_.transitions[i];
    const int from = transition.from.empty() ? -1 : StateIndex(transition.from);
    const int to = StateIndex(transition.to);
    // StateIndex gives -1 for an unknown name, the same value that marks any state, so the empty
    // name has to tell the two apart.
    if (to < 0 || (from < 0 && !transition.from.empty())) {
      LogWarning("animation transition '{}' -> '{}' names a state the graph lacks; left out",
                 transition.from, transition.to);
      continue;
    }
    int trigger = -1;
    if (!transition.trigger.empty()) {
      trigger = TriggerIndex(transition.trigger);
      if (trigger < 0) {
        trigger = static_cast<int>(triggers_.size());
        triggers_.push_back(transition.trigger);
      }
    }
    // The graph's own index is stored because links_ falls out of step with the transitions once
    // one is left out.
    links_.push_back({from, to, trigger, i});
  }
  raised_.assign(triggers_.size(), 0);
  state_ = graph_.states.empty() ? -1 : 0;
  stateTime_ = 0.0f;
  clipTime_ = 0.0f;
}

int CharacterAnimator::StateIndex(std::string_view name) const {
  for (std::size_t i = 0; i < graph_.states.size(); ++i) {
    if (graph_.states[i].name == name) {
      return static_cast<int>(i);
    }
  }
  return -1;
}

int CharacterAnimator::TriggerIndex(std::string_view name) const {
  for (std::size_t i = 0; i < triggers_.size(); ++i) {
    if (triggers_[i] == name) {
      return static_cast<int>(i);
    }
  }
  return -1;
}

void CharacterAnimator::RaiseTrigger(std::string_view trigger) {
  const int index = TriggerIndex(trigger);
  if (index < 0) {
    LogWarning("animator on '{}' has no trigger '{}'", Owner().name, trigger);
    return;
  }
  raised_[static_cast<std::size_t>(index)] = 1;
}

void CharacterAnimator::ClearTrigger(std::string_view trigger) {
  const int index = TriggerIndex(trigger);
  if (index >= 0) {
    raised_[static_cast<std::size_t>(index)] = 0;
  }
}

bool CharacterAnimator::IsRaised(std::string_view trigger) const {
  const int index = TriggerIndex(trigger);
  return index >= 0 && raised_[static_cast<std::size_t>(index)] != 0;
}

// The view points into graph_, so it does not outlast the next SetGraph.
std::string_view CharacterAnimator::CurrentState() const {
  if (state_ < 0) {
    return {};
  }
  return graph_.states[static_cast<std::size_t>(state_)].name;
}

float CharacterAnimator::PlaysSoFar() const {
  const AnimationState& state = graph_.states[static_cast<std::size_t>(state_)];
  // A clip of no length counts as played once, which avoids dividing by zero and lets afterClip
  // transitions go ahead. A 0.8 s clip at clip time 2.0 gives 2.5 plays.
  return state.seconds > 0.0f ? clipTime_ / state.seconds : 1.0f;
}

float CharacterAnimator::ClipProgress() const {
  if (state_ < 0) {
    return 0.0f;
  }
  const float progress = PlaysSoFar();
  return graph_.states[static_cast<std::size_t>(state_)].loops ? progress
                                                               : std::min(progress, 1.0f);
}

float CharacterAnimator::Pace() const {
  const AnimationState& state = graph_.states[static_cast<std::size_t>(state_)];
  if (state.paceParameter.empty()) {
    return 1.0f;
  }
  const float pace = Number(state.paceParameter);
  // Written so that a NaN pace, which fails every comparison, counts as 0 too.
  return pace > 0.0f ? pace : 0.0f;
}

bool CharacterAnimator::Holds(const AnimationCondition& condition) const {
  switch (condition.test) {
    case AnimationCondition::Test::IsTrue:
      return Flag(condition.parameter);
    case AnimationCondition::Test::IsFalse:
      return !Flag(condition.parameter);
    case AnimationCondition::Test::Above:
      return Number(condition.parameter) > condition.threshold;
    case AnimationCondition::Test::Below:
      return Number(condition.parameter) < condition.threshold;
  }
  return false;
}

bool CharacterAnimator::IsReady(const Link& link) const {
  // An any-state link skips its own target, or it could restart that state frame after frame while
  // its conditions hold; a link that names one state at both ends may restart it.
  const bool leavesHere = link.from == state_ || (link.from < 0 && link.to != state_);
  if (!leavesHere) {
    return false;
  }
  if (graph_.transitions[link.source].afterClip && PlaysSoFar() < 1.0f) {
    return false;
  }
  if (link.trigger >= 0 && raised_[static_cast<std::size_t>(link.trigger)] == 0) {
    return false;
  }
  const auto& conditions = graph_.transitions[link.source].conditions;
  return std::all_of(conditions.begin(), conditions.end(),
                     [this](const AnimationCondition& c) { return Holds(c); });
}

void CharacterAnimator::Advance(float seconds) {
  if (state_ < 0) {
    return;
  }
  for (const Link& link : links_) {
    if (IsReady(link)) {
      // Only the link taken uses up its trigger; one that was raised but failed a condition stays
      // raised.
      if (link.trigger >= 0) {
        raised_[static_cast<std::size_t>(link.trigger)] = 0;
      }
      state_ = link.to;
      stateTime_ = 0.0f;
      clipTime_ = 0.0f;
      break;
    }
  }
  const float step = std::max(seconds, 0.0f);
  stateTime_ += step;
  // Pace is read after the transition, so the whole frame runs at the new state's pace: 0.02 s at
  // pace 1.5 adds 0.02 to stateTime_ and 0.03 to clipTime_.
  clipTime_ += step * Pace();
}

void CharacterAnimator::OnLateFrame() {
  Advance(GetWorld().Time().frameTime);
}

}  // namespace platform
