#pragma once

// OpenGL: everything the program calls is in OpenGL ES 3.0 as well as OpenGL 3.3 core, so the
// same code draws in a desktop window and in a browser's WebGL 2. On the desktop the calls go
// straight through the vendor-neutral libOpenGL, which hands each call to whichever context is
// current (the window's GLX one or the offscreen EGL one): no loader.
#if defined(__EMSCRIPTEN__)
#include <GLES3/gl3.h>
// WebGL 2 has no texture swizzle (GL_TEXTURE_SWIZZLE_RGBA) to map a texture's channels.
#define KORVANE_GL_TEXTURE_SWIZZLE 0
#else
#define KORVANE_GL_TEXTURE_SWIZZLE 1
#ifndef GL_GLEXT_PROTOTYPES
#define GL_GLEXT_PROTOTYPES 1
#endif
#include <GL/glcorearb.h>
#endif

namespace app {

// The GLSL version line of the context, and the first lines of every shader of the program:
// that line and, for OpenGL ES, the precision it needs stated (high, as desktop GLSL computes).
#if defined(__EMSCRIPTEN__)
inline constexpr const char* kShaderVersion = "#version 300 es";
inline constexpr const char* kShaderHeader =
    "#version 300 es\nprecision highp float;\nprecision highp int;\n";
#else
inline constexpr const char* kShaderVersion = "#version 330 core";
inline constexpr const char* kShaderHeader = "#version 330 core\n";
#endif

}  // namespace app
