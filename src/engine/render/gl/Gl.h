#pragma once

// OpenGL ES 3.0 itself. It is large: include it from source files only.
#include <epoxy/gl.h>
