/*
 * Turns the antialiasing choice into a sample count; the renderer's name matters only for
 * Automatic, since On and Off return before it is looked at.
 */
#include "engine/render/antialias.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>

namespace bt::render {

bool isSoftwareRenderer(std::string_view rendererName) {
    std::string name(rendererName);
    // Taking unsigned char keeps bytes above 127 from reaching std::tolower as negative values,
    // which is undefined. The names listed below must stay lowercase to match.
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    // Mesa's rasterisers, the browsers' own, and the operating systems' fallbacks.
    static constexpr std::array<std::string_view, 7> software = {
        "llvmpipe", "softpipe", "swrast", "swiftshader", "software", "basic render driver", "gdi generic"};
    // Matches anywhere in the name, so "Mesa LLVMpipe (256 bits)" counts; an empty or unlisted
    // name gives false, and Automatic then picks 4 samples.
    return std::any_of(software.begin(), software.end(),
                       [&](std::string_view s) { return name.find(s) != std::string::npos; });
}

int samplesFor(Antialias choice, std::string_view rendererName) {
    switch (choice) {
        case Antialias::On: return antialiasSamples;
        case Antialias::Off: return 0;
        case Antialias::Automatic: break;
    }
    return isSoftwareRenderer(rendererName) ? 0 : antialiasSamples;
}

}  // namespace bt::render
