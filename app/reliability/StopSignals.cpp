#include "app/reliability/StopSignals.h"

#include <csignal>
#include <cstdlib>
#include <initializer_list>

namespace app {

namespace {
// Written by the handler, read by the loops: the one thing a handler may safely touch.
volatile std::sig_atomic_t asked = 0;

extern "C" void NoteStop(int signal) {
  asked = signal;
}
}  // namespace

void StopSignals::Install() {
  struct sigaction action {};
  action.sa_handler = NoteStop;
  sigemptyset(&action.sa_mask);
  for (const int signal : {SIGTERM, SIGINT}) {
    sigaction(signal, &action, nullptr);
  }
}

bool StopSignals::Asked() {
  return asked != 0;
}

int StopSignals::Which() {
  return asked;
}

void StopSignals::EndByIt() {
  const int signal = asked;
  std::signal(signal, SIG_DFL);
  std::raise(signal);
  std::_Exit(128 + signal);
}

}  // namespace app
