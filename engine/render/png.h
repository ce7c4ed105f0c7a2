#pragma once
// Saving pictures (screenshots) as PNG files.
#include "engine/render/bitmap.h"

#include <string>

namespace bt::render {

// Writes the picture to path, replacing any file there. False when the picture is
// empty or malformed, or the file cannot be written.
bool writePng(const Bitmap& picture, const std::string& path);

}  // namespace bt::render
