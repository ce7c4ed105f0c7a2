#pragma once
// One linked GLSL program; its sources are bodies without a version line, which is
// chosen for the current context.
#include <initializer_list>
#include <string>
#include <utility>

namespace bt::render {

class ShaderProgram {
public:
    ShaderProgram() = default;
    ~ShaderProgram();
    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;

    // attributes pairs each vertex input name with its location. False and the
    // compiler's complaint in message on failure.
    bool build(const char* name, const char* vertexBody, const char* fragmentBody,
               std::initializer_list<std::pair<const char*, unsigned>> attributes, std::string& message);

    void use() const;
    bool built() const { return id_ != 0; }
    int uniform(const char* name) const;  // -1 when the program has no such uniform

private:
    unsigned id_ = 0;
};

}  // namespace bt::render
