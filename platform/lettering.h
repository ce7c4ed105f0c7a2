#pragma once
// Text set in the system font as a picture, for pictures that scene builders draw in code.
#include "platform/content.h"

#include <string>

namespace bt::content {

// White ink on a transparent picture, pixelHeight pixels per line, '\n' breaking lines,
// each centred within the widest. Empty when no font can be opened, when the text is
// empty or when pixelHeight is not positive.
Picture letteringPicture(const std::string& utf8, float pixelHeight);

}  // namespace bt::content
