/*
 * Builds the runner's animation graph: four timed states and the transitions between them, driven
 * by the flags, trigger and pace number set on the animator. The graph holds timing only; PoseAt
 * works out the poses from the same state names, so a state added here stands at rest until it
 * gets a pose there.
 */
#include "content/FigureClips.h"

namespace Korvane::Content::FigureClips {

namespace {
using Test = platform::AnimationCondition::Test;
// One stride of each leg at the stride speed: about two steps a second at 3 units a second.
constexpr float kRunSeconds = 0.6f;
constexpr float kIdleSeconds = 1.6f;
constexpr float kStumbleSeconds = 0.5f;
constexpr float kCheerSeconds = 0.8f;
}  // namespace

// Cheer and stumble test kFinished in opposite ways, so a knock-back after the finish cannot break
// the cheer. The stumble's two exits split on kRunning, so just one fits when its clip ends.
platform::AnimationGraph Graph() {
  return {.states = {{.name = kIdle, .seconds = kIdleSeconds},
                     {.name = kRun, .seconds = kRunSeconds, .paceParameter = kPace},
                     {.name = kStumble, .seconds = kStumbleSeconds, .loops = false},
                     {.name = kCheer, .seconds = kCheerSeconds}},
          .transitions = {
              {.to = kCheer, .conditions = {{.parameter = kFinished}}},
              {.to = kStumble,
               .trigger = kKnockedBack,
               .conditions = {{.parameter = kFinished, .test = Test::IsFalse}}},
              {.from = kIdle, .to = kRun, .conditions = {{.parameter = kRunning}}},
              {.from = kRun,
               .to = kIdle,
               .conditions = {{.parameter = kRunning, .test = Test::IsFalse}}},
              {.from = kStumble,
               .to = kRun,
               .conditions = {{.parameter = kRunning}},
               .afterClip = true},
              {.from = kStumble,
               .to = kIdle,
               .conditions = {{.parameter = kRunning, .test = Test::IsFalse}},
               .afterClip = true},
          }};
}

}  // namespace Korvane::Content::FigureClips
