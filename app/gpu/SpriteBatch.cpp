/*
 * Gathers triangles in memory and sends them to GL in one draw per run of equal textures. Begin
 * sets the transform and drops leftovers, SetTexture flushes when the texture changes, and End
 * flushes the rest. Vertices are drawn with the blend and depth state current at the flush, not at
 * the time they were added. The chosen texture survives End and Begin, so a new batch starts with
 * the last one set.
 */
#include "app/gpu/SpriteBatch.h"

#include <algorithm>
#include <cmath>

namespace app {

namespace {

constexpr const char* kVertexShader = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uTransform;
out vec2 vUv;
out vec4 vColor;
void main() {
  vUv = aUv;
  vColor = aColor;
  gl_Position = uTransform * vec4(aPosition, 1.0);
}
)";

constexpr const char* kFragmentShader = R"(
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
out vec4 outColor;
void main() {
  outColor = vColor * texture(uTexture, vUv);
}
)";

// Maps 0 to 1 onto 0 to 255, rounding to nearest: 0.5 gives 127.5 and so 128. NaN is caught first
// because clamp would let it through to lround.
std::uint8_t Channel(float value) {
  return static_cast<std::uint8_t>(
      std::lround((std::isnan(value) ? 0.0f : std::clamp(value, 0.0f, 1.0f)) * 255.0f));
}

}  // namespace

SpriteBatch::SpriteBatch()
    : program_("sprite", kVertexShader, kFragmentShader),
      transform_(program_.Uniform("uTransform")) {
  glGenVertexArrays(1, &vertexArray_);
  glBindVertexArray(vertexArray_);
  glGenBuffers(1, &vertexBuffer_);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                        reinterpret_cast<const void*>(offsetof(Vertex, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                        reinterpret_cast<const void*>(offsetof(Vertex, uv)));
  glEnableVertexAttribArray(2);
  // Normalised, so a byte of 255 reaches the shader as 1.0.
  glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex),
                        reinterpret_cast<const void*>(offsetof(Vertex, color)));
  glBindVertexArray(0);
  // Room for 1024 quads at six vertices each before the list has to grow.
  vertices_.reserve(6 * 1024);
}

SpriteBatch::~SpriteBatch() {
  glDeleteBuffers(1, &vertexBuffer_);
  glDeleteVertexArrays(1, &vertexArray_);
}

void SpriteBatch::Begin(const platform::Mat4& transform) {
  vertices_.clear();
  program_.Use();
  program_.Set(transform_, transform);
  // Texture unit 0 is the one Flush binds to.
  program_.Set(program_.Uniform("uTexture"), 0);
}

void SpriteBatch::SetTexture(GLuint texture) {
  if (texture != texture_) {
    // The waiting vertices belong to the old texture, so they must be drawn before texture_
    // changes.
    Flush();
    texture_ = texture;
  }
}

void SpriteBatch::AddTriangle(const Corner& a, const Corner& b, const Corner& c,
                              platform::Color color) {
  const std::uint8_t rgba[4] = {Channel(color.r), Channel(color.g), Channel(color.b),
                                Channel(color.a)};
  for (const Corner* corner : {&a, &b, &c}) {
    vertices_.push_back({corner->position, corner->uv, {rgba[0], rgba[1], rgba[2], rgba[3]}});
  }
}

void SpriteBatch::AddQuad(const Corner& a, const Corner& b, const Corner& c, const Corner& d,
                          platform::Color color) {
  // Split along the diagonal from a to c; both triangles keep the winding of the corners given.
  AddTriangle(a, b, c, color);
  AddTriangle(a, c, d, color);
}

void SpriteBatch::AddRect(platform::Vec2 min, platform::Vec2 max, platform::Vec2 uvMin,
                          platform::Vec2 uvMax, platform::Color color) {
  AddQuad({{min.x, min.y, 0.0f}, {uvMin.x, uvMin.y}}, {{max.x, min.y, 0.0f}, {uvMax.x, uvMin.y}},
          {{max.x, max.y, 0.0f}, {uvMax.x, uvMax.y}}, {{min.x, max.y, 0.0f}, {uvMin.x, uvMax.y}},
          color);
}

void SpriteBatch::End() {
  Flush();
}

void SpriteBatch::Flush() {
  if (vertices_.empty() || !program_.IsValid()) {
    // With an unusable program the vertices are dropped, or the list would go on growing.
    vertices_.clear();
    return;
  }
  // Another program may have been made current since Begin; the transform is stored in this
  // program and needs no second upload.
  program_.Use();
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, texture_);
  glBindVertexArray(vertexArray_);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)),
               vertices_.data(), GL_STREAM_DRAW);
  glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices_.size()));
  ++drawCalls_;
  glBindVertexArray(0);
  vertices_.clear();
}

}  // namespace app
