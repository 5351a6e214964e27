#pragma once

namespace platform {
class World;
}

namespace volley {

// `count` bare transform nodes in two lines beside the course, each swaying sideways on an
// endless back-and-forth tween of its local x. The world must have its tween engine.
void BuildDecorField(platform::World& world, int count);

}  // namespace volley
