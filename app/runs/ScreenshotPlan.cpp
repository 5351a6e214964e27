/*
 * Carries each wanted picture from an unknown frame to a known frame to taken. A frame number is
 * known from the constructor; another moment gets its frame from Watch once the game shows the
 * subject. Wants and Write match that frame exactly, so each frame needs the calls in the order
 * Wants, Write, Watch: Watch plans for later frames and checks the pictures Write has just taken.
 */
#include "app/runs/ScreenshotPlan.h"

#include <fmt/format.h>
#include <fmt/ostream.h>

#include <algorithm>
#include <ostream>

#include "app/gpu/Image.h"

namespace app {

ScreenshotPlan::Reading ScreenshotPlan::ReadShot(std::string_view text) {
  // Text after a second colon stays in the file name: "shop@2+20:a:b.png" gives the moment
  // "shop@2+20" and the file "a:b.png".
  const std::size_t colon = text.find(':');
  if (colon == std::string_view::npos || colon + 1 == text.size()) {
    return {.shot = std::nullopt, .problem = fmt::format("expected MOMENT:FILE, got '{}'", text)};
  }
  std::string problem;
  const std::optional<ScreenshotMoment> moment =
      ScreenshotMoment::Read(text.substr(0, colon), problem);
  if (!moment.has_value()) {
    return {.shot = std::nullopt, .problem = problem};
  }
  return {.shot = Shot{.moment = *moment, .file = text.substr(colon + 1)}, .problem = {}};
}

ScreenshotPlan::ScreenshotPlan(const std::vector<Shot>& shots) {
  for (const Shot& shot : shots) {
    Planned planned{.shot = shot, .frame = std::nullopt, .taken = false, .left = false};
    if (shot.moment.What() == ScreenshotMoment::Subject::Frame) {
      planned.frame = shot.moment.Frame();
    }
    shots_.push_back(planned);
  }
}

bool ScreenshotPlan::Wants(int frame) const {
  return std::any_of(shots_.begin(), shots_.end(), [frame](const Planned& planned) {
    // An empty frame equals no number, so a moment that has not come yet is not wanted.
    return !planned.taken && planned.frame == frame;
  });
}

void ScreenshotPlan::Watch(const platform::World& world, int frame) {
  for (Planned& planned : shots_) {
    const ScreenshotMoment& moment = planned.shot.moment;
    if (!planned.frame.has_value() && moment.ShowsNow(world)) {
      // Frame `frame` is already over, so the earliest picture is the next one: a subject seen
      // after frame 100 with a delay of 20 is drawn at 121. Once set, the frame stays, whatever
      // shows later.
      planned.frame = frame + 1 + moment.Delay();
    } else if (planned.taken && planned.frame == frame &&
               moment.What() != ScreenshotMoment::Subject::Frame && !moment.ShowsNow(world)) {
      planned.left = true;
    }
  }
}

bool ScreenshotPlan::Write(const Image& image, int frame, std::ostream& out) {
  bool written = true;
  for (Planned& planned : shots_) {
    if (planned.taken || planned.frame != frame) {
      continue;
    }
    // Set before the write, so a file that fails is not tried again and AllTaken can still end the
    // run.
    planned.taken = true;
    if (!image.WritePng(planned.shot.file)) {
      written = false;
      continue;
    }
    fmt::print(out, "screenshot: {} ({}x{}) at frame {} ({})\n", planned.shot.file.string(),
               image.size.width, image.size.height, frame, planned.shot.moment.Text());
  }
  return written;
}

bool ScreenshotPlan::AllTaken() const {
  // True for an empty plan too, which is why WindowRun also asks IsEmpty.
  return std::all_of(shots_.begin(), shots_.end(),
                     [](const Planned& planned) { return planned.taken; });
}

std::string ScreenshotPlan::Missing() const {
  std::string missing;
  for (const Planned& planned : shots_) {
    if (!planned.taken) {
      missing += (missing.empty() ? "" : ", ") + planned.shot.moment.Text();
    }
  }
  return missing;
}

std::string ScreenshotPlan::Left() const {
  std::string left;
  for (const Planned& planned : shots_) {
    if (planned.left) {
      left += (left.empty() ? "" : ", ") + planned.shot.moment.Text();
    }
  }
  return left;
}

}  // namespace app
