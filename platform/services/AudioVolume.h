#pragma once

namespace platform {

// The master volume of everything the game plays, 0 (silent) to 1 (full).
class AudioVolume {
 public:
  virtual ~AudioVolume() = default;

  // Clamped to 0..1; NaN means silent.
  void SetMasterVolume(float volume);
  float MasterVolume() const { return volume_; }

 protected:
  // Called with the clamped volume on every change.
  virtual void Apply(float volume) = 0;

 private:
  float volume_ = 1.0f;
};

}  // namespace platform
