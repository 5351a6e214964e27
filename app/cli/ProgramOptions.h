#pragma once

#include "app/balance/BalanceSettings.h"
#include "app/runs/RunOptions.h"
#include "app/session/SessionOptions.h"

namespace app {

// What the command line asked for: each part is the options of the folder that acts on it.
struct ProgramOptions {
  RunOptions run;
  SessionOptions session;
  // --balance DIR: a folder here asks for the balance report instead of a game.
  BalanceSettings balance;
};

}  // namespace app
