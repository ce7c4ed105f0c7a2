/*
 * Turns a vertex and a fragment body into one linked program and owns the GL object. build() swaps
 * the held program only after a successful link, so a failed rebuild leaves the earlier one in
 * use. Calls that reach GL, including the destructor of a built program, need the context current.
 */
#include "engine/render/shader_program.h"

#include "engine/render/gl.h"

#include <vector>

namespace bt::render {

namespace {

GLuint compile(GLenum kind, const char* body, std::string& log) {
    const GLuint shader = gl::CreateShader(kind);
    // The header is a separate first string because GLSL wants the version line ahead of other
    // code. The null lengths below mean both strings end at their terminator.
    const char* parts[] = {gl::shaderHeader(), body};
    gl::ShaderSource(shader, 2, parts, nullptr);
    gl::CompileShader(shader);
    GLint ok = 0;
    gl::GetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok) return shader;
    GLint length = 0;
    gl::GetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
    // At least one zeroed byte, so a driver that reports no log still yields a valid empty string.
    std::vector<char> text(static_cast<std::size_t>(length > 0 ? length : 1));
    gl::GetShaderInfoLog(shader, static_cast<GLsizei>(text.size()), nullptr, text.data());
    log = text.data();
    gl::DeleteShader(shader);
    return 0;
}

}  // namespace

ShaderProgram::~ShaderProgram() {
    if (id_) gl::DeleteProgram(id_);
}

bool ShaderProgram::build(const char* name, const char* vertexBody, const char* fragmentBody,
                          std::initializer_list<std::pair<const char*, unsigned>> attributes,
                          std::string& message) {
    std::string log;
    const GLuint vs = compile(GL_VERTEX_SHADER, vertexBody, log);
    if (!vs) {
        message = std::string("the ") + name + " vertex shader does not compile: " + log;
        return false;
    }
    const GLuint fs = compile(GL_FRAGMENT_SHADER, fragmentBody, log);
    if (!fs) {
        gl::DeleteShader(vs);
        message = std::string("the ") + name + " fragment shader does not compile: " + log;
        return false;
    }
    const GLuint program = gl::CreateProgram();
    gl::AttachShader(program, vs);
    gl::AttachShader(program, fs);
    // Bound locations take effect only at the next link, so this has to come before LinkProgram.
    for (const auto& [attribute, location] : attributes) gl::BindAttribLocation(program, location, attribute);
    gl::LinkProgram(program);
    // GL defers deleting an attached shader until its program goes, so neither path below has to
    // free them.
    gl::DeleteShader(vs);
    gl::DeleteShader(fs);
    GLint ok = 0;
    gl::GetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
        char text[1024] = {};
        gl::GetProgramInfoLog(program, sizeof text, nullptr, text);
        gl::DeleteProgram(program);
        message = std::string("the ") + name + " shaders do not link: " + text;
        return false;
    }
    if (id_) gl::DeleteProgram(id_);
    id_ = program;
    return true;
}

void ShaderProgram::use() const { gl::UseProgram(id_); }

int ShaderProgram::uniform(const char* name) const { return gl::GetUniformLocation(id_, name); }

}  // namespace bt::render
