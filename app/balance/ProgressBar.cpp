/*
 * Redraws one terminal line over itself as work is counted, until Finish ends it and later draws
 * are dropped.
 */
#include "app/balance/ProgressBar.h"

#include <fmt/format.h>

#include <algorithm>
#include <ostream>

namespace app {

ProgressBar::ProgressBar(std::ostream& out, bool onTerminal, int total, std::string unit)
    : out_(out), onTerminal_(onTerminal), total_(std::max(total, 0)), unit_(std::move(unit)) {
  Draw();
}

std::string ProgressBar::Line() const {
  // Integer division rounds down, so the bar is full only at the end: 7 of 20 gives 7 * 30 / 20 =
  // 10 cells. A total of 0 shows a full bar and avoids a division by zero.
  const int cells =
      total_ > 0 ? static_cast<int>(static_cast<long long>(done_) * kWidth / total_) : kWidth;
  return fmt::format("[{:#<{}}{: <{}}] {}/{} {}", "", cells, "", kWidth - cells, done_, total_,
                     unit_);
}

void ProgressBar::Advance(int by) {
  done_ = std::clamp(done_ + by, 0, total_);
  Draw();
}

void ProgressBar::Draw() {
  if (!onTerminal_ || finished_) {
    return;
  }
  out_ << '\r' << Line() << std::flush;
}

void ProgressBar::Finish() {
  if (onTerminal_ && !finished_) {
    out_ << '\n' << std::flush;
  }
  finished_ = true;
}

}  // namespace app
