#pragma once

#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/runs/ScreenshotMoment.h"
#include "platform/core/World.h"

namespace app {

struct Image;

// The pictures a run takes (--screenshot-at MOMENT:FILE): it watches the game after each frame
// for the moments that have not come yet, says which frames are to be drawn and kept, and
// writes each picture once its frame is drawn.
class ScreenshotPlan {
 public:
  struct Shot {
    ScreenshotMoment moment;
    std::filesystem::path file;
  };
  struct Reading {
    std::optional<Shot> shot;
    std::string problem;  // why there is no shot
  };

  // "MOMENT:FILE", split at the first colon.
  static Reading ReadShot(std::string_view text);

  explicit ScreenshotPlan(const std::vector<Shot>& shots);

  bool IsEmpty() const { return shots_.empty(); }
  // Before frame `frame` (counted from 1): whether it is to be drawn and kept.
  bool Wants(int frame) const;
  // After frame `frame`: notes the moments whose subject the game shows for the first time, and
  // the pictures of this frame whose subject the game no longer shows.
  void Watch(const platform::World& world, int frame);
  // Writes the drawn frame `frame` to each shot of that frame, with a line on `out` for each;
  // false when one could not be written.
  bool Write(const Image& image, int frame, std::ostream& out);
  bool AllTaken() const;
  // The moments still to come, as their texts ("tunnel@8, wheel"); empty when none.
  std::string Missing() const;
  // The moments pictured after the game had left them ("wheel+300"): so many frames on, the
  // picture shows something else.
  std::string Left() const;

 private:
  struct Planned {
    Shot shot;
    std::optional<int> frame;  // the frame to draw, once known
    bool taken = false;
    bool left = false;
  };
  std::vector<Planned> shots_;
};

}  // namespace app
