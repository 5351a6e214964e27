/*
 * Builds a GL program from two GLSL sources and passes uniform values to it. The constructor
 * compiles both stages, links them and keeps just the program; a failure at either step leaves
 * program_ at 0, for which Uniform answers -1. The setters write to whichever program is current,
 * not to program_, so Use has to come before Set.
 */
#include "app/gpu/ShaderProgram.h"

#include <glm/gtc/type_ptr.hpp>
#include <string>

#include "platform/core/Log.h"

namespace app {

namespace {

std::string InfoLog(GLuint object, bool isProgram) {
  GLint length = 0;
  if (isProgram) {
    glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
  } else {
    glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
  }
  std::string text(static_cast<std::size_t>(std::max(length, 1)), '\0');
  if (isProgram) {
    glGetProgramInfoLog(object, length, nullptr, text.data());
  } else {
    glGetShaderInfoLog(object, length, nullptr, text.data());
  }
  return text;
}

// Returns 0 after logging a failure, so the caller has a shader to delete only when the result is
// not 0.
GLuint Compile(std::string_view name, GLenum stage, std::string_view source) {
  const GLuint shader = glCreateShader(stage);
  // The version line and what it needs come first, as the context wants them.
  const char* texts[] = {kShaderHeader, source.data()};
  // -1 lets GL read the header up to its terminating zero; the source passes its real length, as a
  // string_view need not end in one.
  const GLint lengths[] = {-1, static_cast<GLint>(source.size())};
  glShaderSource(shader, 2, texts, lengths);
  glCompileShader(shader);
  GLint ok = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (ok != GL_TRUE) {
    platform::LogError("shader {} ({}) does not compile: {}", name,
                       stage == GL_VERTEX_SHADER ? "vertex" : "fragment", InfoLog(shader, false));
    glDeleteShader(shader);
    return 0;
  }
  return shader;
}

}  // namespace

ShaderProgram::ShaderProgram(std::string_view name, std::string_view vertexSource,
                             std::string_view fragmentSource) {
  const GLuint vertex = Compile(name, GL_VERTEX_SHADER, vertexSource);
  const GLuint fragment = Compile(name, GL_FRAGMENT_SHADER, fragmentSource);
  // Both stages have been compiled by now, so one run logs the errors of both. GL ignores deleting
  // 0, so the stage that failed needs no check.
  if (vertex == 0 || fragment == 0) {
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    return;
  }
  program_ = glCreateProgram();
  glAttachShader(program_, vertex);
  glAttachShader(program_, fragment);
  glLinkProgram(program_);
  // While attached, the shaders are just marked for deletion; they go away with the program.
  glDeleteShader(vertex);
  glDeleteShader(fragment);
  GLint ok = GL_FALSE;
  glGetProgramiv(program_, GL_LINK_STATUS, &ok);
  if (ok != GL_TRUE) {
    platform::LogError("shader {} does not link: {}", name, InfoLog(program_, true));
    glDeleteProgram(program_);
    program_ = 0;
  }
}

ShaderProgram::~ShaderProgram() {
  if (program_ != 0) {
    glDeleteProgram(program_);
  }
}

void ShaderProgram::Use() const {
  glUseProgram(program_);
}

GLint ShaderProgram::Uniform(const char* name) const {
  return program_ != 0 ? glGetUniformLocation(program_, name) : -1;
}

void ShaderProgram::Set(GLint location, const platform::Mat4& value) const {
  glUniformMatrix4fv(location, 1, GL_FALSE, glm::value_ptr(value));
}
void ShaderProgram::Set(GLint location, platform::Vec3 value) const {
  glUniform3f(location, value.x, value.y, value.z);
}
void ShaderProgram::Set(GLint location, platform::Vec4 value) const {
  glUniform4f(location, value.x, value.y, value.z, value.w);
}
void ShaderProgram::Set(GLint location, float value) const {
  glUniform1f(location, value);
}
void ShaderProgram::Set(GLint location, int value) const {
  glUniform1i(location, value);
}

}  // namespace app
