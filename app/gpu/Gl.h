#pragma once

// OpenGL 3.3 core, called straight through the vendor-neutral libOpenGL, which hands each call
// to whichever context is current (the window's GLX one or the offscreen EGL one): no loader.
#ifndef GL_GLEXT_PROTOTYPES
#define GL_GLEXT_PROTOTYPES 1
#endif
#include <GL/glcorearb.h>
