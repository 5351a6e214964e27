#pragma once

namespace Korvane::Main {

// The game scene's build index: every level is played by loading it again.
inline constexpr int kGameScene = 1;

}  // namespace Korvane::Main
