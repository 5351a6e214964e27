/*
 * Keeps the configurations in one constant table and finds them by exact, case-sensitive name.
 * Both functions refer into that static table, so their results stay valid for the whole run.
 */
#include "bench/volley/workload/VolleyConfig.h"

#include <array>

namespace volley {

namespace {
constexpr std::array<VolleyConfig, 3> kConfigs{{
    {.name = "typical", .weapons = 1, .gates = 40, .decor = 100},
    {.name = "stress", .weapons = 50, .gates = 400, .decor = 1000},
    {.name = "scale", .weapons = 200, .gates = 2000, .decor = 10000},
}};
}  // namespace

std::span<const VolleyConfig> VolleyConfigs() {
  return kConfigs;
}

const VolleyConfig* FindVolleyConfig(std::string_view name) {
  for (const VolleyConfig& config : kConfigs) {
    if (config.name == name) {
      return &config;
    }
  }
  return nullptr;
}

}  // namespace volley
