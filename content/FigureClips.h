#pragma once

#include "platform/render/AnimationGraph.h"

namespace Korvane::Content::FigureClips {

// The runner figure's clips and the parameters that move it from one to another.
inline constexpr const char* kIdle = "Idle";
inline constexpr const char* kRun = "Run";
inline constexpr const char* kStumble = "Stumble";
inline constexpr const char* kCheer = "Cheer";
// Flags: the runner runs (or circles a tunnel); the run has stopped at the finish.
inline constexpr const char* kRunning = "Running";
inline constexpr const char* kFinished = "Finished";
// Trigger: the runner was thrown back.
inline constexpr const char* kKnockedBack = "Stumble";
// Numbers: the run clip's pace (1 at the stride speed); the kick of the last shot, 1 … 0.
inline constexpr const char* kPace = "Pace";
inline constexpr const char* kRecoil = "Recoil";

// Standing, running at the pace of the speed, stumbling once through before going on, cheering
// at the finish for good.
platform::AnimationGraph Graph();

}  // namespace Korvane::Content::FigureClips
