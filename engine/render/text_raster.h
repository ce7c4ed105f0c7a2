#pragma once
// Turns UTF-8 text into pictures with a font found on the system at start-up.
#include "engine/render/bitmap.h"
#include "engine/render/frame.h"

#include <glm/glm.hpp>

#include <map>
#include <memory>
#include <string>

namespace bt::render {

class TextRaster {
public:
    TextRaster();
    ~TextRaster();
    TextRaster(const TextRaster&) = delete;
    TextRaster& operator=(const TextRaster&) = delete;

    // Opens the font of fontPath(). On failure returns false, leaves the raster
    // closed and puts a sentence for the log into message; render() then draws nothing.
    bool open(std::string& message);
    bool isOpen() const;

    // pixelHeight is the font size in pixels; '\n' breaks lines, each aligned within
    // the widest. Straight-alpha RGBA in colour (0-1), transparent around the ink.
    // Empty when closed, when the text is empty or when pixelHeight is not positive.
    Bitmap render(const std::string& utf8, float pixelHeight, Align align, glm::vec4 colour) const;

    // The font open() would use: the file named by BT_FONT if that is set (it is then
    // the only one tried), else DejaVu Sans Bold or Book, else the first .ttf under
    // /usr/share/fonts that has every Turkish letter, else any .ttf; "" if none.
    static std::string fontPath();

private:
    struct Font;
    const Font* fontOfSize(int pixels) const;

    std::string path_;
    bool open_ = false;
    mutable std::map<int, std::unique_ptr<Font>> fonts_;  // by pixel size
};

}  // namespace bt::render
