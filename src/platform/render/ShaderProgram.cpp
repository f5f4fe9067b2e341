/*
 * Compiles two stages and links them into a program, which the object owns until it is destroyed.
 * A constructor that throws never reaches the destructor, so every failure path frees its own GL
 * objects first.
 */
#include "platform/render/ShaderProgram.h"

#include <GLES3/gl3.h>
#include <fmt/format.h>

#include <stdexcept>
#include <string>

#include "platform/render/DriverTime.h"

namespace {
GLuint Compile(GLenum stage, std::string_view source) {
    GLuint s = glCreateShader(stage);
    const char* text = source.data();
    // The length goes along because a string_view need not end in a null.
    auto length = GLint(source.size());
    glShaderSource(s, 1, &text, &length);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[2048] = {};
        glGetShaderInfoLog(s, sizeof log, nullptr, log);
        glDeleteShader(s);
        throw std::runtime_error(
            fmt::format("{} shader: {}", stage == GL_VERTEX_SHADER ? "vertex" : "fragment", log));
    }
    return s;
}
}  // namespace

ShaderProgram::ShaderProgram(std::string_view vertexSource, std::string_view fragmentSource) {
    DriverTime driver;
    // Counted before compiling, so failed builds are included.
    ++DrawTotals::programsBuilt;
    GLuint vs = Compile(GL_VERTEX_SHADER, vertexSource);
    GLuint fs = 0;
    try {
        fs = Compile(GL_FRAGMENT_SHADER, fragmentSource);
    } catch (...) {
        glDeleteShader(vs);
        throw;
    }
    _id = glCreateProgram();
    glAttachShader(_id, vs);
    glAttachShader(_id, fs);
    glLinkProgram(_id);
    // Attached shaders are only marked for deletion here; GL frees them along with the program.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(_id, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[2048] = {};
        glGetProgramInfoLog(_id, sizeof log, nullptr, log);
        glDeleteProgram(_id);
        throw std::runtime_error(fmt::format("shader link: {}", log));
    }
}

ShaderProgram::~ShaderProgram() { glDeleteProgram(_id); }

void ShaderProgram::Use() const { glUseProgram(_id); }

// The result can go straight to glUniform calls, which silently ignore location -1.
int ShaderProgram::Uniform(const char* name) const { return glGetUniformLocation(_id, name); }
