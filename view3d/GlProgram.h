#pragma once
// Compiling and linking a GLSL program, and reading a GL integer. Need a current context.

#include <string>

namespace vtr {

// The linked program, or 0 with the compiler's or linker's log in `log` (when given); nothing is
// left allocated on failure.
unsigned CompileGlProgram(const char* vertexSource, const char* fragmentSource, std::string* log = nullptr);

// The value of one integer state of the GL (glGetIntegerv), e.g. GL_MAX_TEXTURE_SIZE.
int GlInteger(unsigned name);

}  // namespace vtr
