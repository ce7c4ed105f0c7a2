#pragma once
// A small painter for the pictures drawn in code. A shape is a signed distance in
// pixels (negative inside), so every edge gets the same soft anti-aliasing.
// Coordinates are pixels from the top left; pixel (x, y) has its centre at (x+0.5, y+0.5).
// Angles are radians, clockwise on screen from the +x axis.
#include "platform/content.h"
#include "scenes/assets/canvas_geometry.h"

#include <functional>
#include <vector>

namespace bt::assets {

struct Shape {
    std::function<float(Point)> distance;
    Point low{0.f}, high{0.f};  // the shape lies within this box
};

Shape circle(Point centre, float radius);
Shape ellipse(Point centre, Point radii, float angle);
Shape roundedBox(Point low, Point high, float cornerRadius);
Shape segment(Point from, Point to, float thickness);                                    // round ends
Shape arc(Point centre, float radius, float thickness, float fromAngle, float toAngle);  // round ends
Shape polygon(std::vector<Point> corners);
Shape star(Point centre, float outerRadius, float innerRadius, int points, float angle);

Shape unite(Shape a, Shape b);
Shape cut(Shape from, Shape away);
Shape grown(Shape shape, float by);  // negative shrinks
Shape moved(Shape shape, Point by);
Shape mirrored(Shape shape, float axisX);  // left and right swapped about x = axisX

using Paint = std::function<Rgba(Point)>;  // straight-alpha colour at a point

Rgba rgb(unsigned hex, float alpha = 1.f);  // 0xRRGGBB
Paint verticalGradient(float top, Rgba topColour, float bottom, Rgba bottomColour);

class Canvas {
public:
    Canvas(int width, int height);  // fully transparent

    // softness is the width of the edge in pixels: 1 is a crisp anti-aliased edge,
    // more gives a blurred one (shadows, glows).
    void fill(const Shape& shape, Rgba colour, float softness = 1.f);
    void fill(const Shape& shape, const Paint& paint, float softness = 1.f);
    // Paints through the alpha of mask (text from the rasteriser) placed at topLeft.
    void fillMask(const content::Picture& mask, Pixel topLeft, const Paint& paint);
    void fillMask(const content::Picture& mask, Pixel topLeft, Rgba colour);
    // Fades out everything outside the shape (rounded picture corners).
    void keepInside(const Shape& shape);

    content::Picture picture() const;

private:
    void blend(int x, int y, Rgba colour, float coverage);

    int width_, height_;
    std::vector<Rgba> pixels_;  // premultiplied
};

// The mask grown by radius pixels in every direction, with room for it: an outline.
content::Picture dilated(const content::Picture& mask, int radius);

}  // namespace bt::assets
