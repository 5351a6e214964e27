#pragma once

#include <string_view>

#include "app/gpu/Gl.h"
#include "platform/math/Math.h"

namespace app {

// A linked vertex and fragment shader pair. Sources are written for GLSL 3.30 core and OpenGL ES
// 3.00 alike, without their version line (kShaderHeader comes first); a compile or
// link failure is logged with the driver's message and leaves the program unusable (drawing
// with it then does nothing visible) rather than ending the run.
class ShaderProgram {
 public:
  ShaderProgram(std::string_view name, std::string_view vertexSource,
                std::string_view fragmentSource);
  ShaderProgram(const ShaderProgram&) = delete;
  ShaderProgram& operator=(const ShaderProgram&) = delete;
  ~ShaderProgram();

  bool IsValid() const { return program_ != 0; }
  void Use() const;
  GLint Uniform(const char* name) const;

  void Set(GLint location, const platform::Mat4& value) const;
  void Set(GLint location, platform::Vec3 value) const;
  void Set(GLint location, platform::Vec4 value) const;
  void Set(GLint location, float value) const;
  void Set(GLint location, int value) const;

 private:
  GLuint program_ = 0;
};

}  // namespace app
