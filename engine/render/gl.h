#pragma once
// The OpenGL functions the renderer uses, looked up at run time by whoever made the
// context (the window's backend), so one build serves desktop GL 3.3 core and GLES 3.0
// contexts alike.
#include <GL/glcorearb.h>

#include <string>

namespace bt::render::gl {

#define BT_GL_FUNCTIONS(X)                                     \
    X(PFNGLGETSTRINGPROC, GetString)                           \
    X(PFNGLVIEWPORTPROC, Viewport)                             \
    X(PFNGLCLEARCOLORPROC, ClearColor)                         \
    X(PFNGLCLEARPROC, Clear)                                   \
    X(PFNGLENABLEPROC, Enable)                                 \
    X(PFNGLDISABLEPROC, Disable)                               \
    X(PFNGLBLENDFUNCSEPARATEPROC, BlendFuncSeparate)           \
    X(PFNGLDEPTHMASKPROC, DepthMask)                           \
    X(PFNGLDEPTHFUNCPROC, DepthFunc)                           \
    X(PFNGLCULLFACEPROC, CullFace)                             \
    X(PFNGLFRONTFACEPROC, FrontFace)                           \
    X(PFNGLPOLYGONOFFSETPROC, PolygonOffset)                   \
    X(PFNGLREADPIXELSPROC, ReadPixels)                         \
    X(PFNGLPIXELSTOREIPROC, PixelStorei)                       \
    X(PFNGLFINISHPROC, Finish)                                 \
    X(PFNGLGENTEXTURESPROC, GenTextures)                       \
    X(PFNGLDELETETEXTURESPROC, DeleteTextures)                 \
    X(PFNGLBINDTEXTUREPROC, BindTexture)                       \
    X(PFNGLTEXIMAGE2DPROC, TexImage2D)                         \
    X(PFNGLTEXPARAMETERIPROC, TexParameteri)                   \
    X(PFNGLACTIVETEXTUREPROC, ActiveTexture)                   \
    X(PFNGLGENBUFFERSPROC, GenBuffers)                         \
    X(PFNGLDELETEBUFFERSPROC, DeleteBuffers)                   \
    X(PFNGLBINDBUFFERPROC, BindBuffer)                         \
    X(PFNGLBUFFERDATAPROC, BufferData)                         \
    X(PFNGLGENVERTEXARRAYSPROC, GenVertexArrays)               \
    X(PFNGLDELETEVERTEXARRAYSPROC, DeleteVertexArrays)         \
    X(PFNGLBINDVERTEXARRAYPROC, BindVertexArray)               \
    X(PFNGLENABLEVERTEXATTRIBARRAYPROC, EnableVertexAttribArray) \
    X(PFNGLVERTEXATTRIBPOINTERPROC, VertexAttribPointer)       \
    X(PFNGLDRAWELEMENTSPROC, DrawElements)                     \
    X(PFNGLDRAWARRAYSPROC, DrawArrays)                         \
    X(PFNGLCREATESHADERPROC, CreateShader)                     \
    X(PFNGLSHADERSOURCEPROC, ShaderSource)                     \
    X(PFNGLCOMPILESHADERPROC, CompileShader)                   \
    X(PFNGLGETSHADERIVPROC, GetShaderiv)                       \
    X(PFNGLGETSHADERINFOLOGPROC, GetShaderInfoLog)             \
    X(PFNGLDELETESHADERPROC, DeleteShader)                     \
    X(PFNGLCREATEPROGRAMPROC, CreateProgram)                   \
    X(PFNGLATTACHSHADERPROC, AttachShader)                     \
    X(PFNGLBINDATTRIBLOCATIONPROC, BindAttribLocation)         \
    X(PFNGLLINKPROGRAMPROC, LinkProgram)                       \
    X(PFNGLGETPROGRAMIVPROC, GetProgramiv)                     \
    X(PFNGLGETPROGRAMINFOLOGPROC, GetProgramInfoLog)           \
    X(PFNGLDELETEPROGRAMPROC, DeleteProgram)                   \
    X(PFNGLUSEPROGRAMPROC, UseProgram)                         \
    X(PFNGLGETUNIFORMLOCATIONPROC, GetUniformLocation)         \
    X(PFNGLUNIFORM1IPROC, Uniform1i)                           \
    X(PFNGLUNIFORM1FPROC, Uniform1f)                           \
    X(PFNGLUNIFORM2FVPROC, Uniform2fv)                         \
    X(PFNGLUNIFORM3FVPROC, Uniform3fv)                         \
    X(PFNGLUNIFORM4FVPROC, Uniform4fv)                         \
    X(PFNGLUNIFORMMATRIX3FVPROC, UniformMatrix3fv)             \
    X(PFNGLUNIFORMMATRIX4FVPROC, UniformMatrix4fv)             \
    X(PFNGLGENFRAMEBUFFERSPROC, GenFramebuffers)               \
    X(PFNGLDELETEFRAMEBUFFERSPROC, DeleteFramebuffers)         \
    X(PFNGLBINDFRAMEBUFFERPROC, BindFramebuffer)               \
    X(PFNGLFRAMEBUFFERTEXTURE2DPROC, FramebufferTexture2D)     \
    X(PFNGLCHECKFRAMEBUFFERSTATUSPROC, CheckFramebufferStatus) \
    X(PFNGLDRAWBUFFERSPROC, DrawBuffers)                       \
    X(PFNGLREADBUFFERPROC, ReadBuffer)                         \
    X(PFNGLGETINTEGERVPROC, GetIntegerv)                       \
    X(PFNGLGETERRORPROC, GetError)                             \
    X(PFNGLGENRENDERBUFFERSPROC, GenRenderbuffers)             \
    X(PFNGLDELETERENDERBUFFERSPROC, DeleteRenderbuffers)       \
    X(PFNGLBINDRENDERBUFFERPROC, BindRenderbuffer)             \
    X(PFNGLRENDERBUFFERSTORAGEMULTISAMPLEPROC, RenderbufferStorageMultisample) \
    X(PFNGLFRAMEBUFFERRENDERBUFFERPROC, FramebufferRenderbuffer) \
    X(PFNGLBLITFRAMEBUFFERPROC, BlitFramebuffer)               \
    X(PFNGLGETFRAMEBUFFERATTACHMENTPARAMETERIVPROC, GetFramebufferAttachmentParameteriv)

// Functions that only make things cheaper: null where the driver lacks them.
#define BT_GL_OPTIONAL_FUNCTIONS(X) \
    X(PFNGLINVALIDATEFRAMEBUFFERPROC, InvalidateFramebuffer)

#define BT_GL_DECLARE(type, name) inline type name = nullptr;
BT_GL_FUNCTIONS(BT_GL_DECLARE)
BT_GL_OPTIONAL_FUNCTIONS(BT_GL_DECLARE)
#undef BT_GL_DECLARE

// Finds a function of the current context by its full name ("glViewport"); null when missing.
using Lookup = void* (*)(const char* name);

// Looks every function up for the current context; false names the first missing one.
bool load(Lookup lookup, std::string& message);
// Whether load() has succeeded, so there are functions to call.
bool loaded();

// True when the current context is OpenGL ES (shaders then take the ES header).
bool isEs();

// The header line(s) that open every shader for the current context.
const char* shaderHeader();

}  // namespace bt::render::gl
