#pragma once

#include <string>

namespace Korvane::Content::testing {

// A level file's text: track to z 60 with one gate across the middle at z 20, which a runner
// that is not steered runs through, and the finish area at 60. `gate` is the gate's parameter
// record.
inline std::string OneGateLevel(const std::string& gate) {
  std::string pieces;
  for (int z = -20; z < 60; z += 10) {
    pieces += R"({"Object": "LevelPieces/Track", "RootTransfrom": {"LocalPosition": [0, 0, )" +
              std::to_string(z) + "]}},\n";
  }
  return R"({"levelObjects": [)" + pieces +
         R"({"Object": "LevelPieces/MultiplierGate", "ParametersJSON": )" + gate +
         R"(, "RootTransfrom": {"LocalPosition": [0, 0, 20]}},
  {"Object": "LevelPieces/FinishArea", "RootTransfrom": {"LocalPosition": [0, 0, 60]},
   "ChildTransfrom": {"LocalPosition": [0, -0.09, 22], "LocalScale": [8, 0.2, 44]}}
]})";
}

}  // namespace Korvane::Content::testing
