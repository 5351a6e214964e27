#pragma once

#include <iosfwd>
#include <string>

namespace app {

// One line on a terminal that redraws itself in place: a bar, the count done of the total and
// what is counted. Off a terminal it draws nothing, so logs and pipes stay clean.
class ProgressBar {
 public:
  static constexpr int kWidth = 30;

  ProgressBar(std::ostream& out, bool onTerminal, int total, std::string unit);

  void Advance(int by = 1);
  // Ends the line, once.
  void Finish();

  int Done() const { return done_; }
  // The line as it is drawn, without the carriage return.
  std::string Line() const;

 private:
  void Draw();

  std::ostream& out_;
  bool onTerminal_;
  int total_;
  std::string unit_;
  int done_ = 0;
  bool finished_ = false;
};

}  // namespace app
