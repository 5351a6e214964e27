#pragma once

#include <span>
#include <string_view>

namespace volley {

// One configuration of the workload: how many weapons fire, through how many gates, past how
// many tweened decor objects.
struct VolleyConfig {
  std::string_view name;
  int weapons = 1;
  int gates = 40;
  int decor = 100;
};

// typical, stress and scale, in that order.
std::span<const VolleyConfig> VolleyConfigs();
// Null for a name that is none of them.
const VolleyConfig* FindVolleyConfig(std::string_view name);

}  // namespace volley
