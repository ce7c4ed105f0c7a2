#pragma once
// GLSL bodies shared by desktop GL 3.3 and GLES 3.0; the version line is added when
// they are compiled.
namespace bt::render::shaders {

// Vertex inputs, bound to the same locations in every program.
enum Attribute : unsigned { position = 0, normal = 1, texCoord = 2, colour = 3 };

// The lit program's stages each begin with litLight. With WOOD defined the colour tints a
// wood grain; with FLAT defined the mesh must be made of flat faces.
extern const char* const litLight;
extern const char* const litVertex;
extern const char* const litFragment;
extern const char* const skyVertex;
extern const char* const skyFragment;
extern const char* const depthVertex;
extern const char* const depthFragment;
extern const char* const imageVertex;
extern const char* const imageFragment;
extern const char* const particleVertex;
extern const char* const particleFragment;

}  // namespace bt::render::shaders
