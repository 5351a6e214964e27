#pragma once

#include <array>
#include <vector>

#include "app/Gl.h"
#include "app/ShaderProgram.h"
#include "platform/math/Geometry.h"
#include "platform/render/Mesh.h"

namespace app {

// The lights of a frame, in world space.
struct Lighting {
  platform::Vec3 towardLight{0.35f, 0.85f, -0.4f};  // normalised by the drawer
  platform::Vec3 lightColor{0.66f, 0.64f, 0.6f};
  platform::Vec3 skyAmbient{0.4f, 0.42f, 0.48f};
  platform::Vec3 groundAmbient{0.25f, 0.23f, 0.22f};
  float rimStrength = 0.35f;
};

// The built-in shapes, drawn instanced: one draw call per shape kind for all the opaque
// instances, and one per kind for the see-through ones after them (blended, not sorted).
// Instances are gathered between Begin and Draw; the lists keep their room, so a steady frame
// does not allocate.
class MeshDrawer {
 public:
  MeshDrawer();
  MeshDrawer(const MeshDrawer&) = delete;
  MeshDrawer& operator=(const MeshDrawer&) = delete;
  ~MeshDrawer();

  void Begin();
  void Add(platform::MeshKind kind, const platform::Mat4& localToWorld, platform::Color color);
  void Draw(const platform::Mat4& viewProjection, platform::Vec3 cameraPosition,
            const Lighting& lighting, platform::Color fogColor, float fogStart, float fogEnd);
  std::size_t InstanceCount() const;

 private:
  static constexpr std::size_t kKinds = 7;

  struct Instance {
    float model[16];
    float normal[9];
    float color[4];
  };
  struct Shape {
    GLuint vertexArray = 0;
    GLuint vertices = 0;
    GLuint indices = 0;
    GLsizei indexCount = 0;
    bool closed = true;
  };
  // Mirrored instances (an odd number of negative scales) turn their triangles around.
  struct Batch {
    std::vector<Instance> opaque;
    std::vector<Instance> seeThrough;
    std::vector<Instance> mirroredOpaque;
    std::vector<Instance> mirroredSeeThrough;
  };

  void DrawInstances(const Shape& shape, const std::vector<Instance>& instances, bool mirrored);

  ShaderProgram program_;
  GLint viewProjection_;
  GLint cameraPosition_;
  GLint towardLight_;
  GLint lightColor_;
  GLint skyAmbient_;
  GLint groundAmbient_;
  GLint rimStrength_;
  GLint fogColor_;
  GLint fogRange_;
  GLuint instanceBuffer_ = 0;
  std::array<Shape, kKinds> shapes_{};
  std::array<Batch, kKinds> batches_{};
};

}  // namespace app
