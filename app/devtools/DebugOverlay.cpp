/*
 * Feeds pointer input to Dear ImGui and draws the console window in immediate mode, once per Draw
 * call. The pointer methods only write into ImGui's IO state, which the next NewFrame reads, so
 * input has to arrive before the Draw that should react to it. Draw runs DrawContents between
 * NewFrame and Render, and the widgets read the world as they are drawn. The time scale and the
 * level and weapon buttons go out through Send, while the joystick section edits the
 * JoystickTryout service directly.
 */
#include "app/devtools/DebugOverlay.h"

#include <backends/imgui_impl_opengl3.h>
#include <fmt/format.h>
#include <imgui.h>

#include <algorithm>

#include "app/devtools/JoystickTryout.h"
#include "app/gpu/Gl.h"
#include "content/WeaponTier.h"
#include "foundation/CORE.h"
#include "main/GameData.h"
#include "platform/core/World.h"
#include "states/StateMachine.h"

namespace app {

namespace {

ImVec4 LevelColor(platform::LogLevel level) {
  switch (level) {
    case platform::LogLevel::Debug:
      return {0.6f, 0.6f, 0.6f, 1.0f};
    case platform::LogLevel::Info:
      return {0.9f, 0.9f, 0.9f, 1.0f};
    case platform::LogLevel::Warning:
      return {1.0f, 0.8f, 0.3f, 1.0f};
    case platform::LogLevel::Error:
      return {1.0f, 0.4f, 0.4f, 1.0f};
  }
  // Reached by a value that matches no case, which then shows as plain white text.
  return {1.0f, 1.0f, 1.0f, 1.0f};
}

}  // namespace

DebugOverlay::DebugOverlay() {
  // The context has to exist first: GetIO, the style and the OpenGL backend all work on it.
  ImGui::CreateContext();
  ImGuiIO& io = ImGui::GetIO();
  // Nothing of the console's layout is written to the working folder.
  io.IniFilename = nullptr;
  io.LogFilename = nullptr;
  ImGui::StyleColorsDark();
  ImGui_ImplOpenGL3_Init(kShaderVersion);
}

DebugOverlay::~DebugOverlay() {
  // The backend goes first, because it keeps its own data in the context that the next line
  // destroys.
  ImGui_ImplOpenGL3_Shutdown();
  ImGui::DestroyContext();
}

void DebugOverlay::Open() {
  visible_ = true;
}

void DebugOverlay::Toggle() {
  if (!IsStarted()) {
    Start();
    // Returning here keeps a console that has just been opened from being flipped back to hidden
    // in the same call.
    return;
  }
  visible_ = !visible_;
}

void DebugOverlay::PointerMoved(platform::Vec2 position) {
  ImGui::GetIO().MousePos = {position.x, position.y};
}

void DebugOverlay::PointerButton(int button, bool down) {
  // Other button numbers are dropped, which also keeps the index inside ImGui's fixed MouseDown
  // array.
  if (button >= 0 && button < 3) {
    ImGui::GetIO().MouseDown[button] = down;
  }
}

void DebugOverlay::Scrolled(float amount) {
  // Added up rather than set, since several wheel events can come between two frames; ImGui clears
  // the sum when a frame ends.
  ImGui::GetIO().MouseWheel += amount;
}

bool DebugOverlay::WantsPointer() const {
  // ImGui works out WantCaptureMouse in NewFrame, which does not run while the console is hidden,
  // so visible_ masks a value left from the last drawn frame.
  return visible_ && ImGui::GetIO().WantCaptureMouse;
}

void DebugOverlay::Draw(platform::World& world, PixelSize window, PixelSize drawable) {
  // An empty window would also make the scale below divide by zero.
  if (!visible_ || window.IsEmpty()) {
    return;
  }
  ImGuiIO& io = ImGui::GetIO();
  io.DisplaySize = {static_cast<float>(window.width), static_cast<float>(window.height)};
  // ImGui lays out in window units and scales to pixels when rendering: a window 400 wide with a
  // drawable 800 wide gives a scale of 2.
  io.DisplayFramebufferScale = {
      static_cast<float>(drawable.width) / static_cast<float>(window.width),
      static_cast<float>(drawable.height) / static_cast<float>(window.height)};
  // ImGui requires a time step above zero, so a frame time of 0 is raised to 0.0001.
  io.DeltaTime = std::max(world.Time().unscaledFrameTime, 1e-4f);
  ImGui_ImplOpenGL3_NewFrame();
  ImGui::NewFrame();
  DrawContents(world);
  ImGui::Render();
  ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
}

void DebugOverlay::DrawContents(platform::World& world) {
  platform::Clock& clock = world.Time();
  // Each drawn frame moves the average a tenth of the way to the newest time: from 16 ms, a frame
  // of 26 ms gives 17 ms. This stands before Begin so that the average also follows while the
  // window is folded.
  smoothedFrameTime_ += (clock.unscaledFrameTime - smoothedFrameTime_) * 0.1f;
  ImGui::SetNextWindowPos({8.0f, 8.0f}, ImGuiCond_FirstUseEver);
  ImGui::SetNextWindowSize({360.0f, 420.0f}, ImGuiCond_FirstUseEver);
  ImGui::SetNextWindowBgAlpha(0.8f);
  // Begin returns false when the window is folded, and ImGui wants the matching End even then.
  if (!ImGui::Begin("Console (F1)")) {
    ImGui::End();
    return;
  }
  ImGui::Text("frame %.1f ms  (%.0f FPS)  frame %llu", smoothedFrameTime_ * 1000.0f,
              smoothedFrameTime_ > 0.0f ? 1.0f / smoothedFrameTime_ : 0.0f,
              static_cast<unsigned long long>(clock.frameCount));
  const int scene = world.ActiveSceneIndex();
  ImGui::Text("scene %d %s  objects %zu", scene,
              world.Scenes().Contains(scene) ? world.Scenes().At(scene).name.c_str() : "-",
              world.ObjectCount());
  if (const Korvane::Main::GameData* data = Korvane::Main::CORE::DATA.Get()) {
    ImGui::Text("money %d", data->Money());
  }
  // The slider edits a copy, so the clock changes only if the sink carries the command out; the
  // next frame shows the clock's value again.
  float timeScale = clock.timeScale;
  if (ImGui::SliderFloat("time scale", &timeScale, 0.0f, 5.0f, "%.2f")) {
    Send(ProgramCommand::TimeScale(timeScale));
  }
  DrawCommands();
  if (auto* tryout = world.FindService<JoystickTryout>()) {
    DrawJoystick(*tryout);
  }
  if (ImGui::CollapsingHeader("state machines", ImGuiTreeNodeFlags_DefaultOpen)) {
    for (const auto* machine :
         world.FindComponentsInScene<Korvane::Tools::States::StateMachine>()) {
      const std::string_view state = machine->CurrentStateName();
      // The length is passed with the text because a string_view need not end in a null character.
      ImGui::BulletText("%s: %.*s", machine->Owner().name.c_str(), static_cast<int>(state.size()),
                        state.data());
    }
  }
  if (ImGui::CollapsingHeader("log", ImGuiTreeNodeFlags_DefaultOpen)) {
    ImGui::BeginChild("log lines", {0.0f, 0.0f}, true, ImGuiWindowFlags_HorizontalScrollbar);
    for (const platform::LogLine& line : world.Log().Recent()) {
      ImGui::PushStyleColor(ImGuiCol_Text, LevelColor(line.level));
      // Printed as plain text and not as a format, so a percent sign in a log line does no harm.
      ImGui::TextUnformatted(line.text.c_str(), line.text.c_str() + line.text.size());
      ImGui::PopStyleColor();
    }
    // Follow the newest line unless the reader has scrolled up.
    if (ImGui::GetScrollY() >= ImGui::GetScrollMaxY()) {
      ImGui::SetScrollHereY(1.0f);
    }
    ImGui::EndChild();
  }
  ImGui::End();
}

void DebugOverlay::DrawCommands() {
  ImGui::Text("level %d", levelChoice_);
  ImGui::SameLine();
  if (ImGui::SmallButton("-")) {
    levelChoice_ = std::max(levelChoice_ - 1, 1);
  }
  ImGui::SameLine();
  if (ImGui::SmallButton("+")) {
    // Capped before the addition: at 9999, min gives 9998 and the sum is 9999 again.
    levelChoice_ = std::min(levelChoice_, kMostLevelChoice - 1) + 1;
  }
  ImGui::SameLine();
  if (ImGui::SmallButton("go to level")) {
    Send(ProgramCommand::Level(levelChoice_));
  }
  if (ImGui::Button("reload level file")) {
    Send(ProgramCommand::Reload());
  }
  ImGui::SameLine();
  if (ImGui::Button("restart level")) {
    Send(ProgramCommand::Restart());
  }
  // The weapon tiers' guns, each up from the one held (a tier already reached stays).
  ImGui::Text("weapon tier");
  for (int tier = 1; tier <= Korvane::Content::kTopWeaponTier; ++tier) {
    ImGui::SameLine();
    // ImGui derives a button's identity from its label, so the tier number also keeps these
    // buttons apart.
    if (ImGui::SmallButton(fmt::format("{}", tier).c_str())) {
      Send(ProgramCommand::Weapon(tier));
    }
  }
}

void DebugOverlay::DrawJoystick(JoystickTryout& tryout) {
  // Open at first when the stick was asked for from the start.
  ImGui::SetNextItemOpen(tryout.wanted, ImGuiCond_Once);
  if (!ImGui::CollapsingHeader("joystick")) {
    return;
  }
  ImGui::Checkbox("show on screen", &tryout.wanted);
  platform::JoystickSettings& settings = tryout.settings;
  // Combo works on an int index, so the enums go through int copies. The index is cast straight
  // back below, so the names in each list must keep the order of the enumerators' values.
  int mode = static_cast<int>(settings.mode);
  int axes = static_cast<int>(settings.axes);
  int snap = static_cast<int>(settings.snap);
  bool changed = ImGui::Combo("mode", &mode, "fixed\0floating\0dynamic\0");
  // The widget call stands left of the ||; on the right it would be skipped, and so not drawn, in
  // a frame where an earlier control had changed.
  changed = ImGui::Combo("axes", &axes, "both\0horizontal\0vertical\0") || changed;
  changed = ImGui::Combo("snap", &snap, "none\0four ways\0eight ways\0") || changed;
  changed = ImGui::SliderFloat("dead zone", &settings.deadZone, 0.0f, 0.9f, "%.2f") || changed;
  if (changed) {
    settings.mode = static_cast<platform::JoystickMode>(mode);
    settings.axes = static_cast<platform::JoystickAxes>(axes);
    settings.snap = static_cast<platform::JoystickSnap>(snap);
    // This only sets a flag. The old stick stays until AfterLateFrame, so the value shown below is
    // still the old stick's in this frame.
    tryout.Rebuild();
  }
  if (const platform::VirtualJoystick* stick = tryout.Stick()) {
    const platform::Vec2 value = stick->Value();
    ImGui::Text("value %+.2f %+.2f%s", value.x, value.y, stick->IsHeld() ? "  held" : "");
  }
}

void DebugOverlay::Send(const ProgramCommand& command) {
  // Calling an empty std::function would throw.
  if (sink_) {
    sink_(command);
  }
}

}  // namespace app
