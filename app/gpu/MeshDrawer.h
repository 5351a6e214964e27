#pragma once

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

#include "app/gpu/Gl.h"
#include "app/gpu/ShaderProgram.h"
#include "platform/math/Geometry.h"
#include "platform/render/Mesh.h"

namespace app {

// The lights of a frame, in world space.
struct Lighting {
  platform::Vec3 towardLight{0.35f, 0.85f, -0.4f};  // normalised by the drawer
  // A warm sun and a blue sky's fill: bright on a phone without washing the colours out.
  platform::Vec3 lightColor{0.74f, 0.71f, 0.64f};
  platform::Vec3 skyAmbient{0.47f, 0.51f, 0.6f};
  platform::Vec3 groundAmbient{0.3f, 0.28f, 0.27f};
  float rimStrength = 0.3f;
};

// Where a frame is seen from and how far things fade into the sky.
struct MeshView {
  platform::Mat4 viewProjection{1.0f};
  platform::Vec3 cameraPosition{0.0f};
  platform::Vec3 cameraForward{0.0f, 0.0f, 1.0f};
  platform::Color fogColor;
  float fogStart = 0.0f;
  float fogEnd = 0.0f;
};

// The built-in shapes, drawn instanced: one draw call per shape kind for all the opaque
// instances, nearest first (so the depth test spares the shading of what they hide), and one per
// kind for the see-through ones after them, farthest first. Instances are gathered between Begin
// and the draws; the lists keep their room, so a steady frame does not allocate.
class MeshDrawer {
 public:
  MeshDrawer();
  MeshDrawer(const MeshDrawer&) = delete;
  MeshDrawer& operator=(const MeshDrawer&) = delete;
  ~MeshDrawer();

  void Begin();
  void Add(platform::MeshKind kind, const platform::Mat4& localToWorld, platform::Color color);
  // Instances of one place added later are drawn over earlier ones (a renderer's later
  // material slots over its first). DrawOpaque also sorts the see-through instances and hands
  // the whole frame's instances to the GPU in one upload.
  void DrawOpaque(const MeshView& view, const Lighting& lighting);
  void DrawSeeThrough(const MeshView& view, const Lighting& lighting);
  std::size_t InstanceCount() const;
  // Draw calls since Begin.
  std::size_t DrawCalls() const { return drawCalls_; }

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

  // Which way a list is drawn: nearest or farthest first.
  enum class Order { NearFirst, FarFirst };
  // One draw call: a stretch of the uploaded instances of one shape.
  struct Run {
    std::size_t shape = 0;
    bool mirrored = false;
    std::size_t first = 0;
    std::size_t count = 0;
  };

  void SetUp(const MeshView& view, const Lighting& lighting);
  void Upload(const MeshView& view);
  void AddRun(std::size_t shape, const std::vector<Instance>& instances, bool mirrored,
              const MeshView& view, Order order, std::vector<Run>& runs);
  void DrawRuns(const std::vector<Run>& runs);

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
  GLint twoSided_;
  GLuint instanceBuffer_ = 0;
  std::size_t instanceCapacity_ = 0;
  std::array<Shape, kKinds> shapes_{};
  std::array<Batch, kKinds> batches_{};
  // The sorting's scratch (distance and place in the list), the frame's instances in drawing
  // order, and the draws over them.
  std::vector<std::pair<float, std::uint32_t>> order_;
  std::vector<Instance> sorted_;
  std::vector<Run> opaqueRuns_;
  std::vector<Run> seeThroughRuns_;
  std::size_t drawCalls_ = 0;
};

}  // namespace app
