/*
 * Stands in for a window with fixed answers and empty actions: PumpEvents returns true so the
 * program keeps running, sizes are default values, and Rumble's false tells RumbleHaptics that the
 * pulse was dropped.
 */
#include "app/backends/HeadlessBackend.h"

namespace app {

std::string HeadlessBackend::Description() const {
  return "headless: no window, GPU or sound";
}
bool HeadlessBackend::PumpEvents(BackendListener& /*listener*/) {
  return true;
}
bool HeadlessBackend::HasGpu() const {
  return false;
}
PixelSize HeadlessBackend::DrawableSize() const {
  return {};
}
PixelSize HeadlessBackend::WindowSize() const {
  return {};
}
void HeadlessBackend::BeginDrawing() {}
void HeadlessBackend::Present() {}
void HeadlessBackend::SetVsync(bool /*on*/) {}
void HeadlessBackend::StartAudio(AudioMixer& /*mixer*/) {}
bool HeadlessBackend::Rumble(float /*amplitude*/, float /*seconds*/) {
  return false;
}

}  // namespace app
