// Text set in the system font for pictures made in code. It needs no running game, so
// pictures can be drawn (and tested) on their own.
#include "engine/render/text_raster.h"
#include "platform/lettering.h"

#include <mutex>

namespace bt::content {

Picture letteringPicture(const std::string& utf8, float pixelHeight) {
    // Pictures are drawn side by side on worker threads, and the font library's faces
    // must be opened and closed one at a time.
    static std::mutex oneAtATime;
    std::lock_guard<std::mutex> guard(oneAtATime);
    render::TextRaster raster;
    std::string message;
    if (!raster.open(message)) return {};
    render::Bitmap ink = raster.render(utf8, pixelHeight, render::Align::Centre, glm::vec4(1.f));
    return {ink.width, ink.height, std::move(ink.rgba)};
}

}  // namespace bt::content
