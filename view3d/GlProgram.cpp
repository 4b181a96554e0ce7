/*
 * Turns a pair of GLSL sources into a linked program and reads single integer states of the GL.
 * CompileGlProgram compiles the vertex stage, then the fragment stage, and links them; the first
 * step that fails stops the work, passes its log to the caller and deletes what was made so far.
 */
#include "view3d/GlProgram.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <vector>

namespace vtr {

namespace {

std::string ShaderLog(GLuint shader)
{
    GLint length = 0;
    glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
    // The reported length counts the terminating zero and is 0 without a log; one byte at least
    // keeps the result a valid empty string.
    std::vector<char> text(static_cast<std::size_t>(std::max(length, 1)), '\0');
    glGetShaderInfoLog(shader, static_cast<GLsizei>(text.size()), nullptr, text.data());
    return text.data();
}

std::string ProgramLog(GLuint program)
{
    GLint length = 0;
    glGetProgramiv(program, GL_INFO_LOG_LENGTH, &length);
    std::vector<char> text(static_cast<std::size_t>(std::max(length, 1)), '\0');
    glGetProgramInfoLog(program, static_cast<GLsizei>(text.size()), nullptr, text.data());
    return text.data();
}

GLuint CompileShader(GLenum kind, const char* source, std::string* log)
{
    const GLuint shader = glCreateShader(kind);
    if (shader == 0)
        return 0;
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok != GL_TRUE) {
        // The log has to be read before the shader that holds it is deleted.
        if (log != nullptr)
            *log = ShaderLog(shader);
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

}  // namespace

unsigned CompileGlProgram(const char* vertexSource, const char* fragmentSource, std::string* log)
{
    const GLuint vertex = CompileShader(GL_VERTEX_SHADER, vertexSource, log);
    if (vertex == 0)
        return 0;
    const GLuint fragment = CompileShader(GL_FRAGMENT_SHADER, fragmentSource, log);
    if (fragment == 0) {
        glDeleteShader(vertex);
        return 0;
    }
    GLuint program = glCreateProgram();
    if (program != 0) {
        glAttachShader(program, vertex);
        glAttachShader(program, fragment);
        glLinkProgram(program);
        GLint ok = GL_FALSE;
        glGetProgramiv(program, GL_LINK_STATUS, &ok);
        if (ok != GL_TRUE) {
            if (log != nullptr)
                *log = ProgramLog(program);
            glDeleteProgram(program);
            program = 0;
        } else {
            // A shader still attached is only marked for deletion, so detaching lets the deletes
            // below free it at once.
            glDetachShader(program, vertex);
            glDetachShader(program, fragment);
        }
    }
    // The program keeps what it needs; the shader objects go now.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    return program;
}

int GlInteger(unsigned name)
{
    // Stays 0 when the GL rejects the name.
    GLint value = 0;
    glGetIntegerv(name, &value);
    return value;
}

}  // namespace vtr
