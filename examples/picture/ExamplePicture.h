#pragma once

#include <filesystem>

#include "app/common/PixelSize.h"

namespace platform {
class World;
}  // namespace platform

namespace examples {

// The size of every example's picture: a phone's portrait screen, small.
inline constexpr app::PixelSize kPictureSize{360, 640};

// The file after `--picture` on the command line; empty when there is none (the example then
// only runs and checks itself).
std::filesystem::path PictureFile(int argc, char** argv);

// Draws the world's current frame with the program's offscreen renderer (no display needed) and
// writes it as a PNG. The world's camera director and UI, if it has them, are told the size
// first. False, with a message on standard error, when no offscreen OpenGL 3.3 context can be
// had or the file cannot be written.
bool WritePicture(platform::World& world, const std::filesystem::path& file);

}  // namespace examples
