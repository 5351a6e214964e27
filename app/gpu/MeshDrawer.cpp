/*
 * Collects coloured instances of the built-in shapes over a frame and draws them with instanced
 * OpenGL calls. Add files each instance in a batch by shape, opacity and mirroring; Upload then
 * sorts the batches into one array, and records runs that say which stretch of it each draw call
 * covers. DrawRuns turns those runs into draws for both passes. The order in a frame is Begin, the
 * Adds, DrawOpaque, then DrawSeeThrough, because the see-through pass uses the runs and the buffer
 * that DrawOpaque prepared. Everything that touches a GL object, the constructor and destructor
 * included, needs the context to be current.
 */
#include "app/gpu/MeshDrawer.h"

#include <algorithm>
#include <glm/gtc/type_ptr.hpp>

#include "app/gpu/MeshShapes.h"

namespace app {

namespace {

// Lit per vertex: the shapes are low-poly and flat-coloured, so a face's light hardly changes
// across it, and on a software rasterizer every instruction in the fragment stage is paid for
// each pixel while the vertices are few. Half-sky, half-ground ambient, one directional light and
// a soft rim toward the edges, which keeps flat-coloured shapes readable against a background of
// the same hue; then the fog into the horizon's colour.
constexpr const char* kVertexShader = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aModel0;
layout(location = 3) in vec4 aModel1;
layout(location = 4) in vec4 aModel2;
layout(location = 5) in vec4 aModel3;
layout(location = 6) in vec3 aNormal0;
layout(location = 7) in vec3 aNormal1;
layout(location = 8) in vec3 aNormal2;
layout(location = 9) in vec4 aColor;
uniform mat4 uViewProjection;
uniform vec3 uCameraPosition;
uniform vec3 uTowardLight;
uniform vec3 uLightColor;
uniform vec3 uSkyAmbient;
uniform vec3 uGroundAmbient;
uniform float uRimStrength;
uniform vec4 uFogColor;
uniform vec2 uFogRange;
uniform bool uTwoSided;
out vec4 vColor;
void main() {
  vec4 world = mat4(aModel0, aModel1, aModel2, aModel3) * vec4(aPosition, 1.0);
  vec3 n = normalize(mat3(aNormal0, aNormal1, aNormal2) * aNormal);
  vec3 toEye = uCameraPosition - world.xyz;
  float distance = length(toEye);
  vec3 v = toEye / max(distance, 1e-4);
  // An open shape seen from behind is lit on the side that faces the eye.
  if (uTwoSided && dot(n, v) < 0.0) n = -n;
  vec3 ambient = mix(uGroundAmbient, uSkyAmbient, n.y * 0.5 + 0.5);
  float diffuse = max(dot(n, uTowardLight), 0.0);
  float edge = 1.0 - max(dot(n, v), 0.0);
  vec3 color = aColor.rgb * (ambient + uLightColor * diffuse) + vec3(edge * edge * edge * uRimStrength);
  float fog = uFogRange.y > uFogRange.x
      ? clamp((distance - uFogRange.x) / (uFogRange.y - uFogRange.x), 0.0, 1.0) * uFogColor.a
      : 0.0;
  vColor = vec4(mix(color, uFogColor.rgb, fog), aColor.a);
  gl_Position = uViewProjection * world;
}
)";

// Lighting and fog are already in the interpolated colour, so there is nothing left to compute per
// pixel. Alpha passes through for the blending of the see-through pass.
constexpr const char* kFragmentShader = R"(
in vec4 vColor;
out vec4 outColor;
void main() {
  outColor = vColor;
}
)";

// Locations 0 and 1 are per vertex; the eight from here on are per instance: 2 to 5 the model
// matrix's columns, 6 to 8 the normal matrix's, 9 the colour. They must agree with the layout
// numbers in the vertex shader.
constexpr GLuint kFirstInstanceAttribute = 2;

// The enum's value is the index into shapes_ and batches_, so it has to lie in 0 to kKinds - 1.
// The constructor relies on the same numbering when it casts the other way.
std::size_t IndexOf(platform::MeshKind kind) {
  return static_cast<std::size_t>(kind);
}

}  // namespace

// The uniform lookups in this list need a finished program, so program_ has to stay declared
// before the location members: members are initialised in the order of declaration. The body then
// gives each kind its own vertex array and static buffers, which live as long as the drawer.
MeshDrawer::MeshDrawer()
    : program_("mesh", kVertexShader, kFragmentShader),
      viewProjection_(program_.Uniform("uViewProjection")),
      cameraPosition_(program_.Uniform("uCameraPosition")),
      towardLight_(program_.Uniform("uTowardLight")),
      lightColor_(program_.Uniform("uLightColor")),
      skyAmbient_(program_.Uniform("uSkyAmbient")),
      groundAmbient_(program_.Uniform("uGroundAmbient")),
      rimStrength_(program_.Uniform("uRimStrength")),
      fogColor_(program_.Uniform("uFogColor")),
      fogRange_(program_.Uniform("uFogRange")),
      twoSided_(program_.Uniform("uTwoSided")) {
  glGenBuffers(1, &instanceBuffer_);
  for (std::size_t i = 0; i < kKinds; ++i) {
    const MeshShape built = MeshShape::Build(static_cast<platform::MeshKind>(i));
    Shape& shape = shapes_[i];
    shape.indexCount = static_cast<GLsizei>(built.indices.size());
    shape.closed = built.closed;
    glGenVertexArrays(1, &shape.vertexArray);
    // The vertex array is bound first because it records what follows: the attribute pointers with
    // the buffer each one reads, and the index buffer's binding.
    glBindVertexArray(shape.vertexArray);
    glGenBuffers(1, &shape.vertices);
    glBindBuffer(GL_ARRAY_BUFFER, shape.vertices);
    glBufferData(GL_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(built.vertices.size() * sizeof(MeshVertex)),
                 built.vertices.data(), GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                          reinterpret_cast<const void*>(offsetof(MeshVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                          reinterpret_cast<const void*>(offsetof(MeshVertex, normal)));
    glGenBuffers(1, &shape.indices);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, shape.indices);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(built.indices.size() * sizeof(std::uint16_t)),
                 built.indices.data(), GL_STATIC_DRAW);

    // Only the enabling and the divisor are fixed here; a divisor of 1 moves the attribute on once
    // per instance instead of once per vertex. The pointers depend on where a run starts, so
    // DrawRuns sets them before each draw.
    for (GLuint location = kFirstInstanceAttribute; location < kFirstInstanceAttribute + 8;
         ++location) {
      glEnableVertexAttribArray(location);
      glVertexAttribDivisor(location, 1);
    }
  }
  // With no vertex array bound, a later index buffer binding cannot replace the last shape's.
  glBindVertexArray(0);
}

MeshDrawer::~MeshDrawer() {
  for (Shape& shape : shapes_) {
    glDeleteBuffers(1, &shape.indices);
    glDeleteBuffers(1, &shape.vertices);
    glDeleteVertexArrays(1, &shape.vertexArray);
  }
  glDeleteBuffers(1, &instanceBuffer_);
}

// Starts a new frame's gathering. The instance buffer and its capacity carry over, and sorted_ may
// keep old instances until the next Upload, since without runs nothing refers to them.
void MeshDrawer::Begin() {
  drawCalls_ = 0;
  // A frame with nothing to draw must not draw the last frame's runs.
  opaqueRuns_.clear();
  seeThroughRuns_.clear();
  for (Batch& batch : batches_) {
    batch.opaque.clear();
    batch.seeThrough.clear();
    batch.mirroredOpaque.clear();
    batch.mirroredSeeThrough.clear();
  }
}

void MeshDrawer::Add(platform::MeshKind kind, const platform::Mat4& localToWorld,
                     platform::Color color) {
  // Fully transparent instances would change no pixel, so they are dropped here and do not show up
  // in InstanceCount.
  if (color.a <= 0.0f) {
    return;
  }
  Instance instance;
  const float* model = glm::value_ptr(localToWorld);
  std::copy(model, model + 16, instance.model);
  const glm::mat3 linear(localToWorld);
  // Normals need the inverse transpose to stay perpendicular under uneven scale. With scale (2, 1,
  // 1), the normal (1, 1, 0) becomes (0.5, 1, 0), still at a right angle to the stretched surface
  // direction (2, -1, 0). The threshold is far below ordinary small scales: a uniform 0.001 gives
  // a determinant of 1e-9 and is still inverted.
  const float determinant = glm::determinant(linear);
  // A shape squashed flat along an axis has no inverse: its normals stay as they are.
  const glm::mat3 normal =
      std::abs(determinant) > 1e-12f ? glm::transpose(glm::inverse(linear)) : linear;
  const float* normalValues = glm::value_ptr(normal);
  std::copy(normalValues, normalValues + 9, instance.normal);
  instance.color[0] = color.r;
  instance.color[1] = color.g;
  instance.color[2] = color.b;
  instance.color[3] = std::min(color.a, 1.0f);
  Batch& batch = batches_[IndexOf(kind)];
  // The determinant's sign tells whether the triangles turn around: scale (-1, 1, 1) gives -1,
  // while (-1, -1, 1) gives 1 and keeps the winding. Mirrored instances need another front face
  // setting, which cannot change within a draw call, hence their own lists.
  const bool mirrored = determinant < 0.0f;
  const bool seeThrough = color.a < 1.0f;
  (mirrored ? (seeThrough ? batch.mirroredSeeThrough : batch.mirroredOpaque)
            : (seeThrough ? batch.seeThrough : batch.opaque))
      .push_back(instance);
}

// Counts what was gathered since Begin, see-through instances included, so DrawOpaque still
// uploads when a frame has nothing opaque.
std::size_t MeshDrawer::InstanceCount() const {
  std::size_t count = 0;
  for (const Batch& batch : batches_) {
    count += batch.opaque.size() + batch.seeThrough.size() + batch.mirroredOpaque.size() +
             batch.mirroredSeeThrough.size();
  }
  return count;
}

// Use comes first because glUniform2f writes to the program in use. Both passes call this, as
// whatever is drawn between them may have switched programs. The light direction must not be zero,
// since normalising divides by its length.
void MeshDrawer::SetUp(const MeshView& view, const Lighting& lighting) {
  program_.Use();
  program_.Set(viewProjection_, view.viewProjection);
  program_.Set(cameraPosition_, view.cameraPosition);
  program_.Set(towardLight_, glm::normalize(lighting.towardLight));
  program_.Set(lightColor_, lighting.lightColor);
  program_.Set(skyAmbient_, lighting.skyAmbient);
  program_.Set(groundAmbient_, lighting.groundAmbient);
  program_.Set(rimStrength_, lighting.rimStrength);
  program_.Set(fogColor_, view.fogColor.ToVec4());
  glUniform2f(fogRange_, view.fogStart, view.fogEnd);
}

void MeshDrawer::DrawOpaque(const MeshView& view, const Lighting& lighting) {
  if (!program_.IsValid() || InstanceCount() == 0) {
    return;
  }
  Upload(view);
  SetUp(view, lighting);
  glEnable(GL_DEPTH_TEST);
  // Later slots of one renderer lie exactly on its first and must still show.
  glDepthFunc(GL_LEQUAL);
  // Depth has to be written here, as the passes that follow test against it to stay behind the
  // opaque shapes.
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  DrawRuns(opaqueRuns_);
}

// Draws the runs left by this frame's DrawOpaque and uploads nothing itself. Instances added after
// that call are not in the buffer and do not appear.
void MeshDrawer::DrawSeeThrough(const MeshView& view, const Lighting& lighting) {
  if (!program_.IsValid() || seeThroughRuns_.empty()) {
    return;
  }
  SetUp(view, lighting);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glEnable(GL_BLEND);
  // Alpha has its own factors so that coverage adds up: 0.5 over 0.5 gives 0.5 + 0.5 * 0.5 = 0.75,
  // and an opaque target stays at 1. With the colour factors, alpha would come out too low.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  // Sorting orders instances only within a run. Without depth writes, a near instance in one run
  // does not cut out a farther one drawn by a later run.
  glDepthMask(GL_FALSE);
  DrawRuns(seeThroughRuns_);
  glDepthMask(GL_TRUE);
  glDepthFunc(GL_LESS);
}

// Fills sorted_ and both run lists together, since a run's start is a position in sorted_. Three
// opaque instances of one kind, two of another and one see-through give runs starting at 0, 3 and
// 5 over one buffer of six.
void MeshDrawer::Upload(const MeshView& view) {
  sorted_.clear();
  opaqueRuns_.clear();
  seeThroughRuns_.clear();
  for (std::size_t i = 0; i < kKinds; ++i) {
    AddRun(i, batches_[i].opaque, false, view, Order::NearFirst, opaqueRuns_);
    AddRun(i, batches_[i].mirroredOpaque, true, view, Order::NearFirst, opaqueRuns_);
  }
  for (std::size_t i = 0; i < kKinds; ++i) {
    AddRun(i, batches_[i].seeThrough, false, view, Order::FarFirst, seeThroughRuns_);
    AddRun(i, batches_[i].mirroredSeeThrough, true, view, Order::FarFirst, seeThroughRuns_);
  }
  glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
  // The storage only grows: the software rasterizer reads the instances when a draw is made, so
  // the next frame may write over them without new storage (and its page faults) every frame.
  if (sorted_.size() > instanceCapacity_) {
    // The capacity counts instances, not bytes. Doubling leaves headroom: 100 instances reserve
    // room for 200, and frames up to that size reuse the storage.
    instanceCapacity_ = sorted_.size() * 2;
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instanceCapacity_ * sizeof(Instance)),
                 nullptr, GL_STREAM_DRAW);
  }
  glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(sorted_.size() * sizeof(Instance)),
                  sorted_.data());
}

// Appends one list to sorted_ in drawing order and records the run that covers it. An empty list
// leaves no run, so no draw call is spent on it.
void MeshDrawer::AddRun(std::size_t shape, const std::vector<Instance>& instances, bool mirrored,
                        const MeshView& view, Order order, std::vector<Run>& runs) {
  if (instances.empty()) {
    return;
  }
  // Sorted by the distance of each instance's origin along the view; ties keep the order of
  // adding, so a renderer's slots stay in slot order.
  order_.clear();
  // The sort is ascending, so negated distances put the farthest first: 2 and 5 become -2 and -5,
  // and -5 leads.
  const float sign = order == Order::NearFirst ? 1.0f : -1.0f;
  for (std::size_t i = 0; i < instances.size(); ++i) {
    const float* m = instances[i].model;
    const platform::Vec3 origin{m[12], m[13], m[14]};
    order_.emplace_back(sign * glm::dot(origin - view.cameraPosition, view.cameraForward),
                        static_cast<std::uint32_t>(i));
  }
  // Pairs compare by distance, then by index. The index is what keeps ties in adding order, as
  // std::sort alone does not promise that.
  std::sort(order_.begin(), order_.end());
  // The run is recorded before its instances are appended, while the size of sorted_ is still the
  // run's start.
  runs.push_back(
      {.shape = shape, .mirrored = mirrored, .first = sorted_.size(), .count = instances.size()});
  for (const auto& entry : order_) {
    sorted_.push_back(instances[entry.second]);
  }
}

// Issues one instanced draw per run, setting culling, winding and attribute offsets for each. It
// expects the caller to have set the depth and blend state and the other uniforms.
void MeshDrawer::DrawRuns(const std::vector<Run>& runs) {
  // glVertexAttribPointer ties an attribute to the buffer bound at that moment, so the instance
  // buffer must be bound before the loop sets pointers. Binding a vertex array does not change
  // this binding.
  glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
  for (const Run& run : runs) {
    const Shape& shape = shapes_[run.shape];
    if (shape.closed) {
      glEnable(GL_CULL_FACE);
      glCullFace(GL_BACK);
    } else {
      glDisable(GL_CULL_FACE);
    }
    // Open shapes keep their back faces, and this makes the shader flip the normals of those seen
    // from behind.
    program_.Set(twoSided_, shape.closed ? 0 : 1);
    // The engine's world is left-handed: a triangle that turns counter-clockwise about its
    // outward normal by the right-hand rule appears clockwise on screen.
    glFrontFace(run.mirrored ? GL_CCW : GL_CW);
    glBindVertexArray(shape.vertexArray);
    // OpenGL 3.3 has no first-instance draw: the run's stretch is where its attributes start.
    const std::size_t base = run.first * sizeof(Instance);
    const auto attribute = [&](GLuint location, GLint size, std::size_t offset) {
      glVertexAttribPointer(location, size, GL_FLOAT, GL_FALSE, sizeof(Instance),
                            reinterpret_cast<const void*>(base + offset));
    };
    // A matrix attribute takes one location per column. With 29 floats to an instance, a run
    // starting at instance 5 has base 580, and column 2 of its model matrix is read from byte 580
    // + 32.
    for (GLuint column = 0; column < 4; ++column) {
      attribute(kFirstInstanceAttribute + column, 4,
                offsetof(Instance, model) + column * 4 * sizeof(float));
    }
    for (GLuint column = 0; column < 3; ++column) {
      attribute(kFirstInstanceAttribute + 4 + column, 3,
                offsetof(Instance, normal) + column * 3 * sizeof(float));
    }
    attribute(kFirstInstanceAttribute + 7, 4, offsetof(Instance, color));
    glDrawElementsInstanced(GL_TRIANGLES, shape.indexCount, GL_UNSIGNED_SHORT, nullptr,
                            static_cast<GLsizei>(run.count));
    ++drawCalls_;
  }
  // Culling goes off again so that flat geometry drawn later is not lost by its winding.
  glDisable(GL_CULL_FACE);
  glBindVertexArray(0);
}

}  // namespace app
