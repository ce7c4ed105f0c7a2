#pragma once
// Whether the 3D picture is drawn with several samples per pixel, which smooths the
// stair-steps along the tower's edges. A graphics card does it for little; a software
// rasteriser pays for every sample, so there it is left off unless asked for.
#include <string_view>

namespace bt::render {

enum class Antialias { Automatic, On, Off };

// The samples per pixel asked of a graphics card that antialiases.
constexpr int antialiasSamples = 4;

// True for the names software rasterisers give as the graphics driver's renderer.
bool isSoftwareRenderer(std::string_view rendererName);

// Samples per pixel for the choice on the renderer of that name: 0 draws straight to the
// screen; Automatic antialiases on a graphics card and not in software.
int samplesFor(Antialias choice, std::string_view rendererName);

}  // namespace bt::render
