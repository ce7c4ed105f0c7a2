#pragma once
// Saving pictures (screenshots) as PNG files.
#include "engine/render/bitmap.h"

#include <string>

namespace bt::render {

// Writes the picture to path, replacing any file there. The picture goes to a temporary
// file beside it that is renamed over path once whole, so a failed write (a full disk)
// leaves no broken file and any earlier one as it was. False with error giving the
// reason when the picture is empty or malformed, or the file cannot be written.
bool writePng(const Bitmap& picture, const std::string& path, std::string& error);

}  // namespace bt::render
