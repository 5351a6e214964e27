/*
 * Runs the program inside a canvas on a web page. Open creates the WebGL context, sizes the canvas
 * and registers the input callbacks, which turn browser events into queued records that PumpEvents
 * later replays to the listener. Visibility changes bypass that queue and reach their handler at
 * once. Sound is pulled: after StartAudio, FeedAudio has to run regularly to refill the finished
 * OpenAL buffers from the mixer. The callbacks hold a raw pointer to the backend, so the
 * destructor unregisters them before it frees anything.
 */
#include "app/backends/BrowserBackend.h"

#include <emscripten.h>
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <span>

#include "app/audio/AudioMixer.h"
#include "app/audio/SoundBank.h"
#include "app/gpu/Gl.h"

namespace app {

namespace {

// Browsers start Web Audio suspended until the player does something; some phone browsers
// accept only the end of a touch, a click or a key as that. Each of them resumes the sound.
// clang-format off
EM_JS(void, ResumeSoundOnGesture, (), {
  const resume = () => {
    if (typeof AL !== 'undefined' && AL.currentCtx && AL.currentCtx.audioCtx &&
        AL.currentCtx.audioCtx.state !== 'running') {
      // The listeners stay registered, and the state is checked on each gesture, so sound the
      // browser suspends again later also comes back.
      AL.currentCtx.audioCtx.resume();
    }
  };
  for (const name of ['touchend', 'click', 'keydown']) {
    // Capturing on the window sees the gesture before the canvas's own handlers do. A touch
    // handled by OnTouch makes no click, so touchend needs its own entry.
    window.addEventListener(name, resume, {capture: true, passive: true});
  }
});
// clang-format on

std::int16_t ToSample(float value) {
  // Clamping first keeps a loud mix from wrapping around in 16 bits: 1.5 becomes 32767, 0.5
  // becomes 16384 and -1 becomes -32767.
  return static_cast<std::int16_t>(std::lround(std::clamp(value, -1.0f, 1.0f) * 32767.0f));
}

}  // namespace

// Builds the backend only once a context exists, so a failure leaves nothing to undo.
std::unique_ptr<BrowserBackend> BrowserBackend::Open(const char* canvas, std::string& whyNot) {
  EmscriptenWebGLContextAttributes attributes;
  emscripten_webgl_init_context_attributes(&attributes);
  attributes.majorVersion = 2;
  attributes.minorVersion = 0;
  // Without an alpha channel the canvas is opaque, and alpha values left by drawing cannot let the
  // page show through.
  attributes.alpha = EM_FALSE;
  attributes.depth = EM_TRUE;
  attributes.stencil = EM_FALSE;
  attributes.antialias = EM_TRUE;
  const EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context =
      emscripten_webgl_create_context(canvas, &attributes);
  // Failure comes back as zero or a negative result code, not only as zero.
  if (context <= 0) {
    whyNot = "this browser has no WebGL 2";
    return nullptr;
  }
  std::unique_ptr<BrowserBackend> backend(new BrowserBackend(canvas));
  backend->context_ = context;
  emscripten_webgl_make_context_current(context);
  backend->FollowPageSize();
  // The callbacks receive this object's address, which stays the same when the unique_ptr is
  // moved.
  backend->Listen();
  return backend;
}

BrowserBackend::BrowserBackend(const char* canvas) : canvas_(canvas) {
  events_.reserve(64);
  delivering_.reserve(64);
}

BrowserBackend::~BrowserBackend() {
  // Goes first, so no callback can reach a half-destroyed object. It drops every listener
  // registered through Emscripten's HTML5 API, not just the ones from Listen.
  emscripten_html5_remove_all_event_listeners();
  if (source_ != 0) {
    // OpenAL refuses to delete a buffer that is still attached to a source, so the source is
    // stopped and deleted before its buffers.
    alSourceStop(source_);
    alDeleteSources(1, &source_);
    alDeleteBuffers(kAudioBuffers, buffers_.data());
  }
  if (audioContext_ != nullptr) {
    // A context must not be current when it is destroyed, and the device can close only after its
    // contexts are gone.
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(audioContext_);
  }
  if (audioDevice_ != nullptr) {
    alcCloseDevice(audioDevice_);
  }
  if (context_ > 0) {
    emscripten_webgl_destroy_context(context_);
  }
}

std::string BrowserBackend::Description() const {
  const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
  const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  // glGetString gives null when no context is current, hence the placeholders.
  return fmt::format("canvas {}x{} pixels ({}x{} points): {} on {}", drawable_.width,
                     drawable_.height, points_.width, points_.height,
                     version != nullptr ? version : "?", renderer != nullptr ? renderer : "?");
}

void BrowserBackend::Listen() {
  const char* canvas = canvas_.c_str();
  // Handled here, so the page neither scrolls, zooms nor makes mouse events of the touches.
  emscripten_set_touchstart_callback(canvas, this, EM_TRUE, &OnTouch);
  emscripten_set_touchmove_callback(canvas, this, EM_TRUE, &OnTouch);
  emscripten_set_touchend_callback(canvas, this, EM_TRUE, &OnTouch);
  // A cancelled touch takes the same path as a lifted one, so a finger the browser takes away does
  // not stay down in the game.
  emscripten_set_touchcancel_callback(canvas, this, EM_TRUE, &OnTouch);
  emscripten_set_mousedown_callback(canvas, this, EM_TRUE, &OnMouse);
  emscripten_set_mouseup_callback(canvas, this, EM_TRUE, &OnMouse);
  emscripten_set_mousemove_callback(canvas, this, EM_TRUE, &OnMouse);
  emscripten_set_wheel_callback(canvas, this, EM_TRUE, &OnWheel);
  // Keys are heard on the window because a canvas gets key events only while it has the focus.
  emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, &OnKey);
  emscripten_set_visibilitychange_callback(this, EM_TRUE, &OnVisibility);
}

EM_BOOL BrowserBackend::OnTouch(int type, const EmscriptenTouchEvent* event, void* self) {
  auto& backend = *static_cast<BrowserBackend*>(self);
  const Kind kind = type == EMSCRIPTEN_EVENT_TOUCHSTART  ? Kind::TouchBegan
                    : type == EMSCRIPTEN_EVENT_TOUCHMOVE ? Kind::TouchMoved
                                                         : Kind::TouchEnded;
  for (int i = 0; i < event->numTouches; ++i) {
    const EmscriptenTouchPoint& touch = event->touches[i];
    // The event also lists fingers that are merely still down. Passing those on would repeat
    // TouchBegan for the first finger when a second one lands.
    if (!touch.isChanged) {
      continue;
    }
    backend.Queue({kind,
                   touch.identifier,
                   kind != Kind::TouchEnded,
                   {static_cast<float>(touch.targetX), static_cast<float>(touch.targetY)},
                   0.0f});
  }
  return EM_TRUE;
}

EM_BOOL BrowserBackend::OnMouse(int type, const EmscriptenMouseEvent* event, void* self) {
  auto& backend = *static_cast<BrowserBackend*>(self);
  const platform::Vec2 at{static_cast<float>(event->targetX), static_cast<float>(event->targetY)};
  if (type == EMSCRIPTEN_EVENT_MOUSEMOVE) {
    backend.Queue({Kind::Move, 0, false, at, 0.0f});
    return EM_TRUE;
  }
  // The page numbers the buttons left, middle, right; the program left, right, middle.
  const int button = event->button == 1 ? 2 : event->button == 2 ? 1 : event->button;
  // Further buttons, such as back and forward, are left to the browser.
  if (button > 2) {
    return EM_FALSE;
  }
  backend.Queue({Kind::Button, button, type == EMSCRIPTEN_EVENT_MOUSEDOWN, at, 0.0f});
  return EM_TRUE;
}

EM_BOOL BrowserBackend::OnWheel(int, const EmscriptenWheelEvent* event, void* self) {
  // A wheel turned away from the player scrolls the page up: negative deltaY.
  const float amount = event->deltaY < 0.0 ? 1.0f : event->deltaY > 0.0 ? -1.0f : 0.0f;
  static_cast<BrowserBackend*>(self)->Queue({Kind::Scroll, 0, false, {}, amount});
  return EM_TRUE;
}

EM_BOOL BrowserBackend::OnKey(int, const EmscriptenKeyboardEvent* event, void* self) {
  auto& backend = *static_cast<BrowserBackend*>(self);
  const std::string_view key = event->key;
  ProgramKey programKey;
  if (key == "Escape") {
    programKey = ProgramKey::Settings;
  } else if (key == "r" || key == "R") {
    programKey = ProgramKey::Restart;
  } else if (key == "F1") {
    programKey = ProgramKey::Console;
  } else {
    return EM_FALSE;  // the browser's own keys keep working
  }
  // Auto-repeat is dropped so a held key acts once, yet it is still reported as handled to keep
  // the browser's own action, such as help on F1, from starting.
  if (!event->repeat) {
    backend.Queue({Kind::Key, static_cast<std::int64_t>(programKey), true, {}, 0.0f});
  }
  return EM_TRUE;
}

EM_BOOL BrowserBackend::OnVisibility(int, const EmscriptenVisibilityChangeEvent* event,
                                     void* self) {
  auto& backend = *static_cast<BrowserBackend*>(self);
  if (backend.visibilityListener_) {
    // Called directly because a hidden page gets no animation frames, so a queued event would wait
    // until the page is shown again.
    backend.visibilityListener_(event->hidden != 0);
  }
  return EM_FALSE;
}

bool BrowserBackend::PumpEvents(BackendListener& listener) {
  // Events that arrive while these are handed on wait for the next frame.
  std::swap(events_, delivering_);
  for (const Event& event : delivering_) {
    switch (event.kind) {
      case Kind::Move:
        listener.PointerMoved(event.position);
        break;
      case Kind::Button:
        listener.PointerButton(static_cast<int>(event.id), event.down, event.position);
        break;
      case Kind::Scroll:
        listener.Scrolled(event.amount);
        break;
      case Kind::TouchBegan:
        listener.TouchBegan(event.id, event.position);
        break;
      case Kind::TouchMoved:
        listener.TouchMoved(event.id, event.position);
        break;
      case Kind::TouchEnded:
        listener.TouchEnded(event.id, event.position);
        break;
      case Kind::Key:
        listener.KeyPressed(static_cast<ProgramKey>(event.id));
        break;
    }
  }
  delivering_.clear();
  return true;  // a page is never closed from inside: it is left or reloaded
}

void BrowserBackend::FollowPageSize() {
  double width = 0.0;
  double height = 0.0;
  emscripten_get_element_css_size(canvas_.c_str(), &width, &height);
  const double ratio = std::max(emscripten_get_device_pixel_ratio(), 1.0);
  points_ = {static_cast<int>(std::lround(width)), static_cast<int>(std::lround(height))};
  // Pixels come from the unrounded size: 390.4 points at ratio 3 give 1171 pixels, where the
  // rounded 390 would give 1170.
  const PixelSize pixels{static_cast<int>(std::lround(width * ratio)),
                         static_cast<int>(std::lround(height * ratio))};
  // Setting a canvas's size clears it and reallocates its storage even when the size is the same,
  // so it is done only on a change.
  if (pixels != drawable_) {
    drawable_ = pixels;
    emscripten_set_canvas_element_size(canvas_.c_str(), pixels.width, pixels.height);
  }
}

void BrowserBackend::BeginDrawing() {
  // Framebuffer 0 is the canvas itself; an offscreen pass may have left another one bound.
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(0, 0, drawable_.width, drawable_.height);
}

void BrowserBackend::Present() {
  // The browser shows the canvas once the animation callback returns.
}

// On either early return mixer_ stays null, which makes FeedAudio do nothing; the destructor frees
// whatever was opened. The mixer is borrowed and has to outlive the FeedAudio calls.
void BrowserBackend::StartAudio(AudioMixer& mixer) {
  audioDevice_ = alcOpenDevice(nullptr);
  if (audioDevice_ == nullptr) {
    return;
  }
  audioContext_ = alcCreateContext(audioDevice_, nullptr);
  if (audioContext_ == nullptr || alcMakeContextCurrent(audioContext_) == ALC_FALSE) {
    return;
  }
  alGenSources(1, &source_);
  alGenBuffers(kAudioBuffers, buffers_.data());
  mixer_ = &mixer;
  mixed_.resize(kAudioBufferSamples);
  samples_.resize(kAudioBufferSamples);
  for (const ALuint buffer : buffers_) {
    std::fill(samples_.begin(), samples_.end(), std::int16_t{0});
    // alBufferData copies the samples, so one scratch vector serves all the buffers. Starting with
    // silence gives the source a full queue to play before the first mix.
    alBufferData(buffer, AL_FORMAT_MONO16, samples_.data(),
                 static_cast<ALsizei>(samples_.size() * sizeof(std::int16_t)),
                 SoundBank::kSampleRate);
  }
  alSourceQueueBuffers(source_, kAudioBuffers, buffers_.data());
  alSourcePlay(source_);
  ResumeSoundOnGesture();
}

void BrowserBackend::FeedAudio() {
  if (mixer_ == nullptr) {
    return;
  }
  ALint finished = 0;
  alGetSourcei(source_, AL_BUFFERS_PROCESSED, &finished);
  for (; finished > 0; --finished) {
    ALuint buffer = 0;
    // Unqueuing returns the oldest finished buffer, and queuing puts it at the back, so the sound
    // stays in order. Three finished buffers mean three mixes of 1024 samples.
    alSourceUnqueueBuffers(source_, 1, &buffer);
    mixer_->Mix(std::span<float>(mixed_));
    std::transform(mixed_.begin(), mixed_.end(), samples_.begin(), &ToSample);
    alBufferData(buffer, AL_FORMAT_MONO16, samples_.data(),
                 static_cast<ALsizei>(samples_.size() * sizeof(std::int16_t)),
                 SoundBank::kSampleRate);
    alSourceQueueBuffers(source_, 1, &buffer);
  }
  // A page that stalled (hidden, or a long frame) lets the queue run dry, which stops it.
  ALint state = 0;
  alGetSourcei(source_, AL_SOURCE_STATE, &state);
  if (state != AL_PLAYING) {
    alSourcePlay(source_);
  }
}

bool BrowserBackend::Rumble(float amplitude, float seconds) {
  // Written as negations so that NaN is caught too. Nothing to play counts as success, so
  // RumbleHaptics does not report a missing device.
  if (!(amplitude > 0.0f) || !(seconds > 0.0f)) {
    return true;
  }
  // The vibration call has no strength: a weak pulse is a shorter one.
  const auto milliseconds = static_cast<int>(
      std::lround(std::clamp(seconds * std::min(amplitude, 1.0f), 0.0f, 5.0f) * 1000.0f));
  // Strength 0.5 for 0.2 s becomes 100 ms, and the clamp ends any pulse at 5 s. At least 1 ms is
  // asked for, because a vibration of 0 cancels one already running.
  return emscripten_vibrate(std::max(milliseconds, 1)) == EMSCRIPTEN_RESULT_SUCCESS;
}

}  // namespace app
