#pragma once
// An RGBA picture in memory, rows from the top, 8 bits per channel, straight alpha.
#include <cstdint>
#include <vector>

namespace bt::render {

struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;  // width * height * 4
    bool empty() const { return width <= 0 || height <= 0; }
};

}  // namespace bt::render
