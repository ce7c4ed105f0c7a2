#pragma once
// A small painter for the pictures drawn in code. A shape is a signed distance in
// pixels (negative inside), so every edge gets the same soft anti-aliasing.
// Coordinates are pixels from the top left; pixel (x, y) has its centre at (x+0.5, y+0.5).
// Angles are radians, clockwise on screen from the +x axis.
#include "engine/render/bitmap.h"

#include <glm/glm.hpp>

#include <functional>
#include <vector>

namespace bt::assets {

struct Shape {
    std::function<float(glm::vec2)> distance;
    glm::vec2 low{0.f}, high{0.f};  // the shape lies within this box
};

Shape circle(glm::vec2 centre, float radius);
Shape ellipse(glm::vec2 centre, glm::vec2 radii, float angle);
Shape roundedBox(glm::vec2 low, glm::vec2 high, float cornerRadius);
Shape segment(glm::vec2 from, glm::vec2 to, float thickness);                                // round ends
Shape arc(glm::vec2 centre, float radius, float thickness, float fromAngle, float toAngle);  // round ends
Shape polygon(std::vector<glm::vec2> corners);
Shape star(glm::vec2 centre, float outerRadius, float innerRadius, int points, float angle);

Shape unite(Shape a, Shape b);
Shape cut(Shape from, Shape away);
Shape grown(Shape shape, float by);  // negative shrinks
Shape moved(Shape shape, glm::vec2 by);
Shape mirrored(Shape shape, float axisX);  // left and right swapped about x = axisX

using Paint = std::function<glm::vec4(glm::vec2)>;  // straight-alpha colour at a point

glm::vec4 rgb(unsigned hex, float alpha = 1.f);  // 0xRRGGBB
Paint verticalGradient(float top, glm::vec4 topColour, float bottom, glm::vec4 bottomColour);

class Canvas {
public:
    Canvas(int width, int height);  // fully transparent

    // softness is the width of the edge in pixels: 1 is a crisp anti-aliased edge,
    // more gives a blurred one (shadows, glows).
    void fill(const Shape& shape, glm::vec4 colour, float softness = 1.f);
    void fill(const Shape& shape, const Paint& paint, float softness = 1.f);
    // Paints through the alpha of mask (text from the rasteriser) placed at topLeft.
    void fillMask(const render::Bitmap& mask, glm::ivec2 topLeft, const Paint& paint);
    void fillMask(const render::Bitmap& mask, glm::ivec2 topLeft, glm::vec4 colour);
    // Fades out everything outside the shape (rounded picture corners).
    void keepInside(const Shape& shape);

    render::Bitmap bitmap() const;

private:
    void blend(int x, int y, glm::vec4 colour, float coverage);

    int width_, height_;
    std::vector<glm::vec4> pixels_;  // premultiplied
};

// The mask grown by radius pixels in every direction, with room for it: an outline.
render::Bitmap dilated(const render::Bitmap& mask, int radius);

}  // namespace bt::assets
