/*
 * Opens the desktop window with its OpenGL context and stands between SDL and the program. Open
 * does every step that can fail, so an SdlBackend that exists has a window and a context.
 * PumpEvents then drains SDL's queue through Deliver, which turns raw events into listener calls
 * and keeps the controller list that Rumble walks. Sound runs beside this: after StartAudio, SDL
 * calls FillAudio on a thread of its own, and the destructor stops that before it takes down the
 * rest.
 */
#include "app/backends/SdlBackend.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <span>
#include <string_view>

#include "app/audio/AudioMixer.h"
#include "app/audio/SoundBank.h"
#include "app/gpu/Gl.h"
#include "platform/core/Log.h"

namespace app {

namespace {

// SDL reads these attributes while it makes the window and the context, so they are all set first.
// Both multisample values are written in either case, because attributes persist between calls and
// a second attempt would otherwise inherit the first one's. Null on failure.
SDL_Window* CreateWindow(PixelSize size, bool multisample) {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, multisample ? 1 : 0);
  SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, multisample ? 4 : 0);
  return SDL_CreateWindow("Korvane Runner", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                          size.width, size.height,
                          SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
}

}  // namespace

// Each early return undoes what was done before it: nothing before SDL_Init, SDL_Quit after it,
// and the window first if there is one.
std::unique_ptr<SdlBackend> SdlBackend::Open(std::string& whyNot, PixelSize windowSize) {
  // Without a display SDL's Wayland and X11 probes print errors of their own, and SDL falls back
  // to a window nobody can see; unless a driver is asked for (SDL_VIDEODRIVER), nothing is
  // tried at all.
  const auto isSet = [](const char* name) {
    const char* value = SDL_getenv(name);
    return value != nullptr && *value != '\0';
  };
  // An empty variable counts as unset. A driver asked for by name skips both display checks, so
  // SDL_VIDEODRIVER=offscreen opens even where no display exists.
  const bool driverAsked = isSet("SDL_VIDEODRIVER");
  if (!driverAsked && !isSet("DISPLAY") && !isSet("WAYLAND_DISPLAY")) {
    whyNot = "no display: neither DISPLAY nor WAYLAND_DISPLAY is set";
    return nullptr;
  }
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER) != 0) {
    whyNot = SDL_GetError();
    return nullptr;
  }
  // The display variables may be set and still lead nowhere; SDL_Init then succeeds with a driver
  // that shows nothing, which is turned down here unless it was asked for.
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  if (!driverAsked && (driver == "offscreen" || driver == "dummy")) {
    whyNot = "no display";
    SDL_Quit();
    return nullptr;
  }
  // Smooth edges where the GPU offers them; a plain window otherwise.
  SDL_Window* window = CreateWindow(windowSize, true);
  SDL_GLContext context = window != nullptr ? SDL_GL_CreateContext(window) : nullptr;
  // Multisampling can fail at the window or only at the context. The pixel format belongs to the
  // window, so a second try needs a new window and not just a new context.
  if (context == nullptr) {
    if (window != nullptr) {
      SDL_DestroyWindow(window);
    }
    window = CreateWindow(windowSize, false);
    context = window != nullptr ? SDL_GL_CreateContext(window) : nullptr;
  }
  if (context == nullptr) {
    // The error text is copied before the clean-up calls, which may replace or clear it.
    whyNot = fmt::format("no OpenGL 3.3 core context: {}", SDL_GetError());
    if (window != nullptr) {
      SDL_DestroyWindow(window);
    }
    SDL_Quit();
    return nullptr;
  }
  auto backend = std::unique_ptr<SdlBackend>(new SdlBackend(window, context));
  // The swap interval belongs to the current context; SDL_GL_CreateContext has just made this one
  // current.
  backend->SetVsync(true);
  return backend;
}

SdlBackend::SdlBackend(SDL_Window* window, SDL_GLContext context)
    : window_(window), context_(context) {}

SdlBackend::~SdlBackend() {
  // Closing the device ends the callbacks, so the mixer given to StartAudio has to live until this
  // point. SDL_Quit comes last because the calls above still need its subsystems.
  if (audio_ != 0) {
    SDL_CloseAudioDevice(audio_);
  }
  for (SDL_GameController* controller : controllers_) {
    SDL_GameControllerClose(controller);
  }
  SDL_GL_DeleteContext(context_);
  SDL_DestroyWindow(window_);
  SDL_Quit();
}

std::string SdlBackend::Description() const {
  const PixelSize drawable = DrawableSize();
  return fmt::format("window {}x{} pixels ({}): OpenGL {} on {}", drawable.width, drawable.height,
                     SDL_GetCurrentVideoDriver(),
                     reinterpret_cast<const char*>(glGetString(GL_VERSION)),
                     reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
}

bool SdlBackend::PumpEvents(BackendListener& listener) {
  SDL_Event event;
  while (SDL_PollEvent(&event) != 0) {
    // Events queued behind the quit are left undelivered.
    if (event.type == SDL_QUIT) {
      return false;
    }
    Deliver(event, listener);
  }
  return true;
}

void SdlBackend::Deliver(const SDL_Event& event, BackendListener& listener) {
  const PixelSize window = WindowSize();
  // Touch positions come normalised to the window.
  const auto touchPoint = [&window](const SDL_TouchFingerEvent& finger) {
    // In a window 540 wide, a finger at x 0.5 becomes 270, the same window points the mouse events
    // use.
    return platform::Vec2(finger.x * static_cast<float>(window.width),
                          finger.y * static_cast<float>(window.height));
  };
  switch (event.type) {
    case SDL_MOUSEMOTION:
      // A touch screen also reports its fingers as a mouse; the touch events carry them.
      if (event.motion.which != SDL_TOUCH_MOUSEID) {
        listener.PointerMoved(
            {static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)});
      }
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.which != SDL_TOUCH_MOUSEID) {
        const int button = event.button.button == SDL_BUTTON_LEFT     ? 0
                           : event.button.button == SDL_BUTTON_RIGHT  ? 1
                           : event.button.button == SDL_BUTTON_MIDDLE ? 2
                                                                      : -1;
        // Side buttons map to -1 and are dropped.
        if (button >= 0) {
          listener.PointerButton(
              button, event.type == SDL_MOUSEBUTTONDOWN,
              {static_cast<float>(event.button.x), static_cast<float>(event.button.y)});
        }
      }
      break;
    case SDL_MOUSEWHEEL: {
      const float amount = event.wheel.preciseY;
      // A flipped wheel reports the opposite sign, so negating it gives the listener one direction
      // for both settings.
      listener.Scrolled(event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -amount : amount);
      break;
    }
    case SDL_FINGERDOWN:
      listener.TouchBegan(static_cast<std::int64_t>(event.tfinger.fingerId),
                          touchPoint(event.tfinger));
      break;
    case SDL_FINGERMOTION:
      listener.TouchMoved(static_cast<std::int64_t>(event.tfinger.fingerId),
                          touchPoint(event.tfinger));
      break;
    case SDL_FINGERUP:
      listener.TouchEnded(static_cast<std::int64_t>(event.tfinger.fingerId),
                          touchPoint(event.tfinger));
      break;
    case SDL_KEYDOWN:
      // Holding a key down makes SDL send repeats; only the first press counts, so a held key does
      // not restart or toggle over and over.
      if (event.key.repeat == 0) {
        switch (event.key.keysym.sym) {
          case SDLK_ESCAPE:
            listener.KeyPressed(ProgramKey::Settings);
            break;
          case SDLK_r:
            listener.KeyPressed(ProgramKey::Restart);
            break;
          case SDLK_F1:
            listener.KeyPressed(ProgramKey::Console);
            break;
          case SDLK_F12:
            listener.KeyPressed(ProgramKey::Screenshot);
            break;
          default:
            break;
        }
      }
      break;
    case SDL_WINDOWEVENT:
      switch (event.window.event) {
        // Minimising can raise several of these events, so the listener may hear true more than
        // once in a row. Only regained focus reports false: a window that is visible again but
        // unfocused still counts as away.
        case SDL_WINDOWEVENT_FOCUS_LOST:
        case SDL_WINDOWEVENT_HIDDEN:
        case SDL_WINDOWEVENT_MINIMIZED:
          listener.AwayChanged(true);
          break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
          listener.AwayChanged(false);
          break;
        default:
          break;
      }
      break;
    case SDL_CONTROLLERDEVICEADDED:
      // The same field has two meanings: a device index when a controller is added, an instance id
      // when one is removed. SDL also sends the added event for controllers present at start, so
      // no separate scan is needed.
      AddController(event.cdevice.which);
      break;
    case SDL_CONTROLLERDEVICEREMOVED:
      RemoveController(event.cdevice.which);
      break;
    default:
      break;
  }
}

void SdlBackend::AddController(int deviceIndex) {
  if (SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex)) {
    platform::LogInfo("controller plugged in: {}", SDL_GameControllerName(controller));
    controllers_.push_back(controller);
  }
}

void SdlBackend::RemoveController(SDL_JoystickID id) {
  // Device indices shift as controllers come and go, so the match is by instance id, which stays
  // with a controller while it is connected. No match means it was never opened, and nothing
  // happens.
  const auto gone = std::find_if(controllers_.begin(), controllers_.end(), [id](auto* controller) {
    return SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller)) == id;
  });
  if (gone != controllers_.end()) {
    SDL_GameControllerClose(*gone);
    controllers_.erase(gone);
  }
}

void SdlBackend::PushClick(int x, int y) {
  // The zeroed events leave `which` at 0, which is not SDL_TOUCH_MOUSEID, so Deliver does not drop
  // them as touch echoes. The move goes first so that the pointer is in place when the press
  // arrives.
  SDL_Event move{};
  move.motion.type = SDL_MOUSEMOTION;
  move.motion.windowID = SDL_GetWindowID(window_);
  move.motion.x = x;
  move.motion.y = y;
  SDL_PushEvent(&move);
  for (const Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
    SDL_Event click{};
    click.button.type = type;
    click.button.windowID = SDL_GetWindowID(window_);
    click.button.button = SDL_BUTTON_LEFT;
    click.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    click.button.clicks = 1;
    click.button.x = x;
    click.button.y = y;
    SDL_PushEvent(&click);
  }
}

bool SdlBackend::HasGpu() const {
  return true;
}

PixelSize SdlBackend::DrawableSize() const {
  PixelSize size;
  SDL_GL_GetDrawableSize(window_, &size.width, &size.height);
  return size;
}

PixelSize SdlBackend::WindowSize() const {
  PixelSize size;
  SDL_GetWindowSize(window_, &size.width, &size.height);
  return size;
}

void SdlBackend::BeginDrawing() {
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void SdlBackend::Present() {
  SDL_GL_SwapWindow(window_);
}

void SdlBackend::SetVsync(bool on) {
  // Adaptive sync first (late frames tear instead of stalling), then plain.
  if (on && SDL_GL_SetSwapInterval(-1) == 0) {
    return;
  }
  // Reached with `on` when the driver refuses adaptive sync, and with vsync off, where 0 swaps at
  // once.
  SDL_GL_SetSwapInterval(on ? 1 : 0);
}

void SdlBackend::StartAudio(AudioMixer& mixer) {
  // A second call changes nothing: the open device keeps the mixer it was first given.
  if (audio_ != 0) {
    return;
  }
  // Audio is started here and not in Open, so a machine without sound still gets its window.
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    platform::LogInfo("no sound output: {}", SDL_GetError());
    return;
  }
  SDL_AudioSpec wanted{};
  wanted.freq = SoundBank::kSampleRate;
  wanted.format = AUDIO_F32SYS;
  wanted.channels = 1;
  wanted.samples = 512;  // about 10 ms: short enough that a shot sounds with its flash
  wanted.callback = &SdlBackend::FillAudio;
  wanted.userdata = &mixer;
  // With no place given for an obtained format, SDL converts to the device's own where they
  // differ, so FillAudio can count on mono floats at the wanted rate.
  audio_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
  if (audio_ == 0) {
    platform::LogInfo("no sound output: {}", SDL_GetError());
    return;
  }
  // Devices open paused; the callback starts only now.
  SDL_PauseAudioDevice(audio_, 0);
}

void SdlBackend::FillAudio(void* mixer, Uint8* stream, int bytes) {
  // SDL counts in bytes: 512 mono samples arrive as 2048 bytes, or 512 floats. This runs on the
  // audio thread, at the same time as the main loop.
  const auto count = static_cast<std::size_t>(std::max(bytes, 0)) / sizeof(float);
  static_cast<AudioMixer*>(mixer)->Mix(std::span(reinterpret_cast<float*>(stream), count));
}

bool SdlBackend::Rumble(float amplitude, float seconds) {
  if (controllers_.empty()) {
    return false;
  }
  // NaN counts as nothing; the motor takes 0..65535 and milliseconds.
  const auto clamped = [](float value, float high) {
    return std::isnan(value) ? 0.0f : std::clamp(value, 0.0f, high);
  };
  // Clamping comes before the casts because converting NaN or an out-of-range float to an integer
  // is undefined. An amplitude of 0.5 gives 32767, and 60 seconds are cut to 10000 ms.
  const auto strength = static_cast<Uint16>(clamped(amplitude, 1.0f) * 65535.0f);
  const auto milliseconds = static_cast<Uint32>(clamped(seconds, 10.0f) * 1000.0f);
  bool any = false;
  for (SDL_GameController* controller : controllers_) {
    // The call stands left of `||` so that every controller is asked; with `any` first, the first
    // success would silence the others.
    any = SDL_GameControllerRumble(controller, strength, strength, milliseconds) == 0 || any;
  }
  return any;
}

}  // namespace app
