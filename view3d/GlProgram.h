#pragma once
// Compiling and linking a GLSL program. Needs a current context.

#include <string>

namespace vtr {

// The linked program, or 0 with the compiler's or linker's log in `log` (when given); nothing is
// left allocated on failure.
unsigned CompileGlProgram(const char* vertexSource, const char* fragmentSource, std::string* log = nullptr);

}  // namespace vtr
