#pragma once

#include <AL/al.h>
#include <AL/alc.h>
#include <emscripten/html5.h>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/backends/Backend.h"

namespace app {

// The browser page's canvas as the program's machine: WebGL 2 for drawing, its touches (every
// finger), mouse and keys, the page's device pixel ratio for a sharp picture, sound through
// OpenAL on Web Audio and vibration through the browser's vibration call where it has one.
// The browser delivers events between frames; they are kept in arrival order until the
// frame's PumpEvents hands them on.
class BrowserBackend final : public Backend {
 public:
  // Null, with why, when the page has no WebGL 2.
  static std::unique_ptr<BrowserBackend> Open(const char* canvas, std::string& whyNot);
  ~BrowserBackend() override;
  BrowserBackend(const BrowserBackend&) = delete;
  BrowserBackend& operator=(const BrowserBackend&) = delete;

  std::string Description() const override;
  bool PumpEvents(BackendListener& listener) override;
  bool HasGpu() const override { return true; }
  PixelSize DrawableSize() const override { return drawable_; }
  PixelSize WindowSize() const override { return points_; }
  void BeginDrawing() override;
  void Present() override;
  // The browser's animation callback paces every frame: there is nothing to switch.
  void SetVsync(bool) override {}
  void StartAudio(AudioMixer& mixer) override;
  bool Rumble(float amplitude, float seconds) override;

  // Called when the page is hidden (another tab, the phone locked: true) and shown again.
  void OnVisibilityChange(std::function<void(bool hidden)> listener) {
    visibilityListener_ = std::move(listener);
  }
  // Matches the canvas's pixels to its size on the page times the device pixel ratio.
  void FollowPageSize();
  // Keeps the sound output's queue filled from the mixer; called once a frame.
  void FeedAudio();

 private:
  enum class Kind : std::uint8_t { Move, Button, Scroll, TouchBegan, TouchMoved, TouchEnded, Key };
  struct Event {
    Kind kind;
    std::int64_t id;  // finger, button or ProgramKey
    bool down;
    platform::Vec2 position;
    float amount;
  };

  explicit BrowserBackend(const char* canvas);
  void Listen();
  void Queue(Event event) { events_.push_back(event); }

  static EM_BOOL OnTouch(int type, const EmscriptenTouchEvent* event, void* self);
  static EM_BOOL OnMouse(int type, const EmscriptenMouseEvent* event, void* self);
  static EM_BOOL OnWheel(int type, const EmscriptenWheelEvent* event, void* self);
  static EM_BOOL OnKey(int type, const EmscriptenKeyboardEvent* event, void* self);
  static EM_BOOL OnVisibility(int type, const EmscriptenVisibilityChangeEvent* event, void* self);

  std::string canvas_;
  EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context_ = 0;
  PixelSize points_;
  PixelSize drawable_;
  std::vector<Event> events_;
  std::vector<Event> delivering_;
  std::function<void(bool)> visibilityListener_;

  // Sound: a few short buffers queued on one source, refilled as they finish playing.
  static constexpr int kAudioBuffers = 4;
  static constexpr int kAudioBufferSamples = 1024;
  AudioMixer* mixer_ = nullptr;
  ALCdevice* audioDevice_ = nullptr;
  ALCcontext* audioContext_ = nullptr;
  ALuint source_ = 0;
  std::array<ALuint, kAudioBuffers> buffers_{};
  std::vector<float> mixed_;
  std::vector<std::int16_t> samples_;
};

}  // namespace app
