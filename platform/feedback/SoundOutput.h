#pragma once

#include <string_view>

namespace platform {

// Where sounds go: the program registers its audio back end as this service
// (world.SetService<SoundOutput>(...)). Without one, sound effects are skipped.
class SoundOutput {
 public:
  virtual ~SoundOutput() = default;

  // `volume` 0..1 before the master volume; an unknown name is the back end's to report.
  virtual void PlaySound(std::string_view name, float volume) = 0;
};

}  // namespace platform
