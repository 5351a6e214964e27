#pragma once

#include <vector>

#include "platform/services/AudioVolume.h"

namespace platform {

// The volume setting for tests: keeps every volume handed to the output, in order.
class AudioVolumeRecorder final : public AudioVolume {
 public:
  const std::vector<float>& Applied() const { return applied_; }

 protected:
  void Apply(float volume) override;

 private:
  std::vector<float> applied_;
};

}  // namespace platform
