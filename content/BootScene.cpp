/*
 * Fills the boot scene with one object that carries the loader.
 */
#include "content/BootScene.h"

#include "content/BootLoader.h"

namespace Korvane::Content {

void BuildBootScene(platform::World& world) {
  world.CreateObject("Boot").AddComponent<BootLoader>();
}

}  // namespace Korvane::Content
