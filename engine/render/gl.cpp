/*
 * Fills the function pointers that the header's lists declare, using the lookup handed to load().
 * The version check behind shaderHeader() calls through one of them, so it needs a load() that
 * succeeded and a current context.
 */
#include "engine/render/gl.h"

#include <cstring>

namespace bt::render::gl {

namespace {
bool everyFunctionFound = false;
}  // namespace

bool load(Lookup lookup, std::string& message) {
    // Cleared first, so a repeated load that stops at a missing function leaves loaded() false,
    // though some pointers have already been replaced.
    everyFunctionFound = false;
#define BT_GL_LOAD(type, name)                                                    \
    name = reinterpret_cast<type>(lookup("gl" #name));                            \
    if (!name) {                                                                  \
        message = "OpenGL function gl" #name " is missing from the graphics driver"; \
        return false;                                                             \
    }
    BT_GL_FUNCTIONS(BT_GL_LOAD)
#undef BT_GL_LOAD
#define BT_GL_LOAD_OPTIONAL(type, name) name = reinterpret_cast<type>(lookup("gl" #name));
    BT_GL_OPTIONAL_FUNCTIONS(BT_GL_LOAD_OPTIONAL)
#undef BT_GL_LOAD_OPTIONAL
    everyFunctionFound = true;
    return true;
}

bool loaded() { return everyFunctionFound; }

bool isEs() {
    // "OpenGL ES 3.0" matches on its first nine characters; a desktop string such as "3.3.0" does
    // not, and null counts as desktop.
    const auto* version = reinterpret_cast<const char*>(GetString(GL_VERSION));
    return version && std::strncmp(version, "OpenGL ES", 9) == 0;
}

const char* shaderHeader() {
    return isEs() ? "#version 300 es\n"
                    "precision highp float;\n"
                    "precision highp int;\n"
                    "precision highp sampler2DShadow;\n"
                  : "#version 330 core\n";
}

}  // namespace bt::render::gl
