/*
 * Parses the text that names a moment of a run, tells whether the running game shows that moment,
 * and writes it back as text. Read yields either a frame number or a subject with an optional
 * level and delay. ShowsNow answers for subjects alone, from the run phase, the player's state or
 * components in the scene; it uses neither the frame number nor the delay. Text puts the parts in
 * the order Read expects.
 */
#include "app/runs/ScreenshotMoment.h"

#include <fmt/format.h>

#include <array>
#include <utility>
#include <vector>

#include "app/common/DecimalNumber.h"
#include "app/common/ShownLevel.h"
#include "app/reliability/RunPhase.h"
#include "content/GatePops.h"
#include "content/Hud.h"
#include "content/TutorialHints.h"
#include "foundation/CORE.h"
#include "level_objects/MultiplierGate.h"
#include "main/LevelManager.h"
#include "platform/ui/Toggle.h"
#include "player/PlayerControllerSM.h"

namespace app {

namespace {

using Subject = ScreenshotMoment::Subject;

// Read and Text share this table, so a name is written back as it was read. Frame has no entry
// because a bare number stands for it. A new subject also needs the array size, the list in Read's
// error message and a case in ShowsNow.
constexpr std::array<std::pair<Subject, std::string_view>, 11> kNames{{
    {Subject::Shop, "shop"},
    {Subject::Run, "run"},
    {Subject::Gates, "gates"},
    {Subject::Tunnel, "tunnel"},
    {Subject::Finish, "finish"},
    {Subject::Wheel, "wheel"},
    {Subject::Settings, "settings"},
    {Subject::Swipe, "swipe"},
    {Subject::Hint, "hint"},
    {Subject::Pop, "pop"},
    {Subject::Stop, "stop"},
}};

std::string_view NameOf(Subject subject) {
  for (const auto& [named, name] : kNames) {
    if (named == subject) {
      return name;
    }
  }
  return "frame";
}

bool GatesAhead(const platform::World& world) {
  using Korvane::Gameplay::Gate::MultiplierGate;
  const auto* player = Korvane::PlayerController::PlayerControllerSM::instance.Get();
  if (player == nullptr) {
    return false;
  }
  const float runner = player->Owner().transform.Position().z;
  int ahead = 0;
  for (const MultiplierGate* gate : world.FindComponentsInScene<MultiplierGate>()) {
    const float distance = gate->Owner().transform.Position().z - runner;
    // Distance is positive ahead of the runner: a runner at z 10 and a gate at z 25 give 15. Both
    // bounds count as in range, and a gate with slideDownTween set is left out.
    if (!gate->slideDownTween && distance >= ScreenshotMoment::kGatesNearest &&
        distance <= ScreenshotMoment::kGatesFarthest) {
      ++ahead;
    }
  }
  return ahead >= ScreenshotMoment::kGatesInView;
}

// The first component of a kind in the running scene, if any.
template <typename T>
const T* Find(const platform::World& world) {
  const std::vector<T*> found = world.FindComponentsInScene<T>();
  return found.empty() ? nullptr : found.front();
}

bool InState(std::string_view state) {
  const auto* player = Korvane::PlayerController::PlayerControllerSM::instance.Get();
  return player != nullptr && player->CurrentStateName() == state;
}

bool CirclingInTunnel() {
  const auto* player = Korvane::PlayerController::PlayerControllerSM::instance.Get();
  return player != nullptr && player->CurrentStateName() == "CircularMovement";
}

}  // namespace

std::optional<ScreenshotMoment> ScreenshotMoment::Read(std::string_view text,
                                                       std::string& problem) {
  // Fills in the problem and returns the empty result together, so each failing branch is one
  // return; on success the problem is left untouched.
  const auto wrong = [text, &problem](std::string_view why) {
    problem = fmt::format("'{}' is no moment: {}", text, why);
    return std::nullopt;
  };
  ScreenshotMoment moment;
  // A leading digit settles the form: '120+5' goes whole to the number reader and is never tried
  // as a subject.
  if (!text.empty() && text.front() >= '0' && text.front() <= '9') {
    const DecimalNumber frame = DecimalNumber::Read(text, 1, kMostFrames);
    if (!frame.value.has_value()) {
      return wrong(frame.problem);
    }
    moment.frame_ = static_cast<int>(*frame.value);
    return moment;
  }
  std::string_view rest = text;
  // The delay is cut off first, then the level, which fixes their order. 'gates@3+30' gives delay
  // 30 and leaves 'gates@3', which gives level 3 and leaves 'gates'; in 'gates+30@3' the delay's
  // reader is handed '30@3'.
  if (const std::size_t plus = rest.find('+'); plus != std::string_view::npos) {
    const DecimalNumber delay = DecimalNumber::Read(rest.substr(plus + 1), 0, kMostFrames);
    if (!delay.value.has_value()) {
      return wrong("the frames after '+': " + delay.problem);
    }
    moment.delay_ = static_cast<int>(*delay.value);
    rest = rest.substr(0, plus);
  }
  if (const std::size_t at = rest.find('@'); at != std::string_view::npos) {
    const DecimalNumber level = DecimalNumber::Read(rest.substr(at + 1), 1, kMostFrames);
    if (!level.value.has_value()) {
      return wrong("the level after '@': " + level.problem);
    }
    moment.level_ = static_cast<int>(*level.value);
    rest = rest.substr(0, at);
  }
  for (const auto& [subject, name] : kNames) {
    if (rest == name) {
      moment.subject_ = subject;
      return moment;
    }
  }
  return wrong(
      "expected a frame number or shop, run, gates, tunnel, finish, wheel, settings, swipe, "
      "hint, pop or stop, "
      "with @LEVEL and +FRAMES if wanted");
}

bool ScreenshotMoment::ShowsNow(const platform::World& world) const {
  using Korvane::Main::CORE;
  const Korvane::Main::LevelManager* levels = CORE::LEVELMANAGER.Get();
  // Without a level manager no subject shows, even one that names no level; with one, a moment
  // without a level matches on whichever level is shown.
  if (subject_ == Subject::Frame || levels == nullptr ||
      (level_.has_value() && ShownLevel(*levels) != *level_)) {
    return false;
  }
  const RunPhase phase = CurrentRunPhase();
  switch (subject_) {
    case Subject::Shop:
      return phase == RunPhase::Shop;
    case Subject::Run:
      return phase == RunPhase::Run;
    case Subject::Gates:
      return phase == RunPhase::Run && GatesAhead(world);
    case Subject::Tunnel:
      return phase == RunPhase::Run && CirclingInTunnel();
    case Subject::Finish:
      return phase == RunPhase::Finish;
    case Subject::Wheel:
      return phase == RunPhase::Wheel;
    case Subject::Settings: {
      const platform::Toggle* settings = Korvane::Content::FindSettingsSwitch(world);
      // A switch that is already on during the boot phase does not count.
      return phase != RunPhase::Boot && settings != nullptr && settings->IsOn();
    }
    case Subject::Swipe: {
      const auto* hints = Find<Korvane::Content::TutorialHints>(world);
      return hints != nullptr && hints->SwipeHandShown();
    }
    case Subject::Hint: {
      const auto* hints = Find<Korvane::Content::TutorialHints>(world);
      return hints != nullptr && hints->Showing().has_value();
    }
    case Subject::Pop: {
      const auto* pops = Find<Korvane::Content::GatePops>(world);
      return pops != nullptr && pops->Showing();
    }
    case Subject::Stop:
      return InState("Stop");
    case Subject::Frame:
      break;
  }
  return false;
}

std::string ScreenshotMoment::Text() const {
  // Read returns a frame moment without setting a subject, so the default subject marks it here.
  if (subject_ == Subject::Frame) {
    return std::to_string(frame_);
  }
  std::string text(NameOf(subject_));
  if (level_.has_value()) {
    text += '@';
    text += std::to_string(*level_);
  }
  // A delay of 0 is left out, so 'run+0' comes back as 'run', which means the same.
  if (delay_ > 0) {
    text += '+';
    text += std::to_string(delay_);
  }
  return text;
}

}  // namespace app
