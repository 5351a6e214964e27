#pragma once

namespace platform {
class World;
}  // namespace platform

namespace app {

// A small scene of engine parts (a track of shapes, a camera, an effect, a label) that the
// program boots while the game's own scenes are not built in.
class DemoScene {
 public:
  static void Install(platform::World& world);
};

}  // namespace app
