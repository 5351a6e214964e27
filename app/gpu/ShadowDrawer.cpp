/*
 * Collects discs as instance records and draws them as flat squares that the fragment shader makes
 * round and soft. Add drops invisible discs and adjusts the rest, then Draw uploads the whole list
 * for one instanced call. Draw does not empty the list, so DiscCount still holds afterwards and
 * Begin must come before the next frame's discs. After a draw, blending stays on and face culling
 * off.
 */
#include "app/gpu/ShadowDrawer.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace app {

namespace {

// Scales a corner of the -1 to 1 square by the radius in aDisc.w, flat in x and z. With a fog
// range of 60 to 260, a corner 160 away gets fog 0.5 and so half its opacity; an empty or reversed
// range means no fog. The floor under softness keeps the fragment shader's two smoothstep edges
// apart, as equal ones give an undefined result.
constexpr const char* kVertexShader = R"(
layout(location = 0) in vec2 aCorner;
layout(location = 1) in vec4 aDisc;
layout(location = 2) in vec2 aLook;
uniform mat4 uViewProjection;
uniform vec3 uCameraPosition;
uniform vec2 uFogRange;
out vec2 vCorner;
out float vOpacity;
out float vSoftness;
void main() {
  vec3 world = aDisc.xyz + vec3(aCorner.x, 0.0, aCorner.y) * aDisc.w;
  float distance = length(uCameraPosition - world);
  float fog = uFogRange.y > uFogRange.x
      ? clamp((distance - uFogRange.x) / (uFogRange.y - uFogRange.x), 0.0, 1.0)
      : 0.0;
  vCorner = aCorner;
  vOpacity = aLook.x * (1.0 - fog);
  vSoftness = max(aLook.y, 0.01);
  gl_Position = uViewProjection * vec4(world, 1.0);
}
)";

// r is 1 at the rim, so the square's corners come out fully transparent. With softness 0.5 the
// fade starts at r 0.5, and r 0.75 gets half the opacity.
constexpr const char* kFragmentShader = R"(
in vec2 vCorner;
in float vOpacity;
in float vSoftness;
uniform vec3 uColor;
out vec4 outColor;
void main() {
  float r = length(vCorner);
  float edge = 1.0 - smoothstep(1.0 - vSoftness, 1.0, r);
  outColor = vec4(uColor, vOpacity * edge);
}
)";

// Lifted off the ground against the track's own surface flickering through.
constexpr float kLift = 0.02f;

}  // namespace

ShadowDrawer::ShadowDrawer()
    : program_("shadow", kVertexShader, kFragmentShader),
      viewProjection_(program_.Uniform("uViewProjection")),
      cameraPosition_(program_.Uniform("uCameraPosition")),
      color_(program_.Uniform("uColor")),
      fogRange_(program_.Uniform("uFogRange")) {
  const float corners[] = {-1.0f, -1.0f, 1.0f, -1.0f, 1.0f, 1.0f, -1.0f, 1.0f};
  glGenVertexArrays(1, &vertexArray_);
  glBindVertexArray(vertexArray_);
  glGenBuffers(1, &corners_);
  glBindBuffer(GL_ARRAY_BUFFER, corners_);
  glBufferData(GL_ARRAY_BUFFER, sizeof(corners), corners, GL_STATIC_DRAW);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 2 * sizeof(float), nullptr);
  glGenBuffers(1, &instances_);
  glBindBuffer(GL_ARRAY_BUFFER, instances_);
  glEnableVertexAttribArray(1);
  // The attribute keeps the buffer bound at this call, so instances_ must be bound by now. Its
  // four floats run from center on into radius, which relies on the field order in Disc, as the
  // next attribute does for opacity and softness.
  glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, sizeof(Disc),
                        reinterpret_cast<const void*>(offsetof(Disc, center)));
  // Steps once per disc instead of once per corner.
  glVertexAttribDivisor(1, 1);
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(Disc),
                        reinterpret_cast<const void*>(offsetof(Disc, opacity)));
  glVertexAttribDivisor(2, 1);
  glBindVertexArray(0);
}

ShadowDrawer::~ShadowDrawer() {
  glDeleteBuffers(1, &instances_);
  glDeleteBuffers(1, &corners_);
  glDeleteVertexArrays(1, &vertexArray_);
}

void ShadowDrawer::Add(const platform::ShadowDisc& disc, float softness) {
  if (disc.opacity <= 0.0f || disc.radius <= 0.0f) {
    return;
  }
  // A softness that is NaN or infinite becomes 0, the hardest edge.
  discs_.push_back({.center = {disc.center.x, disc.center.y + kLift, disc.center.z},
                    .radius = disc.radius,
                    .opacity = disc.opacity,
                    .softness = std::isfinite(softness) ? std::clamp(softness, 0.0f, 1.0f) : 0.0f});
}

std::size_t ShadowDrawer::Draw(const platform::Mat4& viewProjection, platform::Vec3 cameraPosition,
                               float fogStart, float fogEnd) {
  if (!program_.IsValid() || discs_.empty()) {
    return 0;
  }
  program_.Use();
  program_.Set(viewProjection_, viewProjection);
  program_.Set(cameraPosition_, cameraPosition);
  program_.Set(color_, color);
  glUniform2f(fogRange_, fogStart, fogEnd);
  glEnable(GL_DEPTH_TEST);
  // Depth is tested but not written, so overlapping discs do not cut into each other.
  glDepthMask(GL_FALSE);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  // Colour blends by opacity while the target's own alpha stays as it was.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
  glEnable(GL_POLYGON_OFFSET_FILL);
  // Pulls the discs a little nearer in depth, on top of kLift, so they win against ground at
  // almost the same depth.
  glPolygonOffset(-1.0f, -1.0f);
  glBindBuffer(GL_ARRAY_BUFFER, instances_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(discs_.size() * sizeof(Disc)),
               discs_.data(), GL_STREAM_DRAW);
  glBindVertexArray(vertexArray_);
  glDrawArraysInstanced(GL_TRIANGLE_FAN, 0, 4, static_cast<GLsizei>(discs_.size()));
  glBindVertexArray(0);
  glDisable(GL_POLYGON_OFFSET_FILL);
  glDepthMask(GL_TRUE);
  return 1;
}

}  // namespace app
