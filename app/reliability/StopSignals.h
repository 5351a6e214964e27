#pragma once

namespace app {

// SIGTERM and SIGINT end the game cleanly instead of killing it: the handlers only note the
// signal; the run loops see it and stop after their frame, the session closes (the saves
// waiting for the disk are written) and the program then ends by the same signal, so whoever
// sent it sees the exit status it expects. Installed before any back end, so SDL keeps its own
// handlers off these signals.
class StopSignals {
 public:
  static void Install();
  static bool Asked();
  // The signal asked, 0 for none.
  static int Which();
  // Ends the process by the signal asked, with its default action (after everything closed).
  [[noreturn]] static void EndByIt();
};

}  // namespace app
