/*
 * Turns signed distance functions into anti-aliased pixels. The shape builders return closures
 * with a bounding box, and the combining functions wrap those closures in new ones, so nothing is
 * computed until a Canvas samples the result. Canvas::fill walks the box, turns each distance into
 * coverage and blends the paint over what is already there, so later calls cover earlier ones.
 * Pixels stay premultiplied until picture() converts them to straight-alpha bytes. The last
 * function works on finished masks instead and thickens lettering into an outline.
 */
#include "scenes/assets/picture_canvas.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <utility>

namespace bt::assets {

namespace {

constexpr float twoPi = 2.f * std::numbers::pi_v<float>;

Point direction(float angle) { return {std::cos(angle), std::sin(angle)}; }

// Projects p onto the line and clamps the position to the segment. With a = (0,0), b = (10,0) and
// p = (13,4), t is 1.3, clamped to 1, and the distance is 5. A segment of zero length keeps t at 0
// and measures to a, which avoids dividing by zero.
float distanceToSegment(Point p, Point a, Point b) {
    const Point ab = b - a;
    const float lengthSquared = dot(ab, ab);
    const float t = lengthSquared > 0.f ? std::clamp(dot(p - a, ab) / lengthSquared, 0.f, 1.f) : 0.f;
    return length(p - a - t * ab);
}

// The box must hold the whole shape: fill looks no further than a small margin around it, so a box
// too small cuts the shape off.
Shape boxed(std::function<float(Point)> distance, Point low, Point high) {
    return Shape{std::move(distance), low, high};
}

}  // namespace

Shape circle(Point centre, float radius) {
    return boxed([=](Point p) { return length(p - centre) - radius; }, centre - radius, centre + radius);
}

Shape ellipse(Point centre, Point radii, float angle) {
    const Point u = direction(angle);
    // The larger radius is used both ways, so the box holds the ellipse at whatever angle it is
    // turned.
    const float reach = std::max(radii.x, radii.y);
    return boxed(
        [=](Point p) {
            const Point d = p - centre;
            // The offset from the centre measured along the ellipse's own two axes, which undoes
            // the turn.
            const Point q{dot(d, u), u.x * d.y - u.y * d.x};
            // A close estimate of the true distance, exact on the axes.
            const float k0 = length(q / radii);
            const float k1 = length(q / (radii * radii));
            // At the exact centre both lengths are zero and the quotient would be undefined; the
            // nearest edge there is the smaller radius away.
            return k1 > 0.f ? k0 * (k0 - 1.f) / k1 : -std::min(radii.x, radii.y);
        },
        centre - reach, centre + reach);
}

Shape roundedBox(Point low, Point high, float cornerRadius) {
    const Point centre = (low + high) * 0.5f;
    const Point half = (high - low) * 0.5f;
    // A radius beyond half the shorter side would turn the inner box inside out, so it stops there
    // and gives a fully rounded end.
    const float r = std::clamp(cornerRadius, 0.f, std::min(half.x, half.y));
    return boxed(
        [=](Point p) {
            const Point q = abs(p - centre) - (half - r);
            // The first term measures outside the inner box, the second inside it. For a 10 by 10
            // box with radius 2, the centre has q = (-3,-3), which gives 0 - 3 - 2 = -5, the true
            // depth.
            return length(max(q, Point(0.f))) + std::min(std::max(q.x, q.y), 0.f) - r;
        },
        low, high);
}

Shape segment(Point from, Point to, float thickness) {
    const float half = thickness * 0.5f;
    return boxed([=](Point p) { return distanceToSegment(p, from, to) - half; }, min(from, to) - half,
                 max(from, to) + half);
}

// The angles must run upwards from fromAngle to toAngle, since a negative sweep would leave only
// the two end caps. The box covers the whole ring even when the arc is short.
Shape arc(Point centre, float radius, float thickness, float fromAngle, float toAngle) {
    const float half = thickness * 0.5f;
    const float sweep = toAngle - fromAngle;
    const Point start = centre + radius * direction(fromAngle);
    const Point end = centre + radius * direction(toAngle);
    return boxed(
        [=](Point p) {
            const Point v = p - centre;
            float along = std::fmod(std::atan2(v.y, v.x) - fromAngle, twoPi);
            // fmod keeps the sign of its first operand, so negative angles are lifted into one
            // turn before they are compared with the sweep.
            if (along < 0.f) along += twoPi;
            if (along <= sweep) return std::abs(length(v) - radius) - half;
            // Beyond the sweep the nearest part is one of the two ends, and measuring to a point
            // there makes the cap round.
            return std::min(length(p - start), length(p - end)) - half;
        },
        centre - (radius + half), centre + (radius + half));
}

Shape polygon(std::vector<Point> corners) {
    Point low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
    for (Point c : corners) {
        low = min(low, c);
        high = max(high, c);
    }
    return boxed(
        [corners = std::move(corners)](Point p) {
            float nearest = std::numeric_limits<float>::max();
            bool inside = false;
            // j trails i by one and starts at the last corner, so the closing edge is included
            // without repeating the first corner.
            for (std::size_t i = 0, j = corners.size() - 1; i < corners.size(); j = i++) {
                const Point a = corners[j], b = corners[i];
                nearest = std::min(nearest, distanceToSegment(p, a, b));
                // Each edge crossed by a ray to the right flips inside, so the winding order of
                // the corners does not matter. The two comparisons differ only when the edge spans
                // p.y, which counts a shared corner once and keeps level edges away from the
                // division.
                if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
            }
            return inside ? -nearest : nearest;
        },
        low, high);
}

// Outer and inner corners alternate, starting with an outer tip at angle. Five points give ten
// corners, 36 degrees apart.
Shape star(Point centre, float outerRadius, float innerRadius, int points, float angle) {
    std::vector<Point> corners;
    for (int i = 0; i < points * 2; ++i) {
        const float r = i % 2 == 0 ? outerRadius : innerRadius;
        corners.push_back(centre +
                          r * direction(angle + static_cast<float>(i) * twoPi / static_cast<float>(points * 2)));
    }
    return polygon(std::move(corners));
}

Shape unite(Shape a, Shape b) {
    const Point low = min(a.low, b.low), high = max(a.high, b.high);
    return boxed([a = std::move(a.distance), b = std::move(b.distance)](Point p) { return std::min(a(p), b(p)); },
                 low, high);
}

// Inside means inside the first shape and outside the second. Cutting only removes, so the first
// shape's box still holds.
Shape cut(Shape from, Shape away) {
    const Point low = from.low, high = from.high;
    return boxed(
        [a = std::move(from.distance), b = std::move(away.distance)](Point p) { return std::max(a(p), -b(p)); },
        low, high);
}

Shape grown(Shape shape, float by) {
    // Shrinking leaves the box as it was: larger than needed, but still around the shape.
    const float reach = std::max(by, 0.f);
    return boxed([d = std::move(shape.distance), by](Point p) { return d(p) - by; }, shape.low - reach,
                 shape.high + reach);
}

Shape moved(Shape shape, Point by) {
    return boxed([d = std::move(shape.distance), by](Point p) { return d(p - by); }, shape.low + by,
                 shape.high + by);
}

Shape mirrored(Shape shape, float axisX) {
    // The sides trade places: about x = 64, a box from 20 to 50 becomes one from 78 to 108.
    const Point low{2.f * axisX - shape.high.x, shape.low.y}, high{2.f * axisX - shape.low.x, shape.high.y};
    return boxed(
        [d = std::move(shape.distance), axisX](Point p) {
            return d({2.f * axisX - p.x, p.y});
        },
        low, high);
}

Rgba rgb(unsigned hex, float alpha) {
    return {static_cast<float>((hex >> 16) & 0xFF) / 255.f, static_cast<float>((hex >> 8) & 0xFF) / 255.f,
            static_cast<float>(hex & 0xFF) / 255.f, alpha};
}

// The colour holds steady beyond both ends. top and bottom must differ, because their difference
// is the divisor.
Paint verticalGradient(float top, Rgba topColour, float bottom, Rgba bottomColour) {
    return [=](Point p) {
        return mix(topColour, bottomColour, std::clamp((p.y - top) / (bottom - top), 0.f, 1.f));
    };
}

// Negative sizes become zero. The pixel count uses width_ and height_, which works because they
// are declared before pixels_.
Canvas::Canvas(int width, int height)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      pixels_(static_cast<std::size_t>(width_) * height_, Rgba(0.f)) {}

// Does no bounds check, so callers pass only pixels on the canvas. The colour arrives straight and
// is premultiplied here: half-opaque white over opaque black gives 0.5 in each colour and full
// opacity.
void Canvas::blend(int x, int y, Rgba colour, float coverage) {
    const float a = colour.a * coverage;
    if (a <= 0.f) return;
    Rgba& dst = pixels_[static_cast<std::size_t>(y) * width_ + x];
    dst = Rgba(colour.r * a, colour.g * a, colour.b * a, a) + dst * (1.f - a);
}

void Canvas::fill(const Shape& shape, Rgba colour, float softness) {
    const Paint flat = [colour](Point) { return colour; };
    fill(shape, flat, softness);
}

void Canvas::fill(const Shape& shape, const Paint& paint, float softness) {
    const float edge = std::max(softness, 1.f);
    // Coverage reaches zero half an edge width outside the shape; the extra pixel keeps the box
    // from trimming that fade.
    const float reach = edge * 0.5f + 1.f;
    const int x0 = std::max(0, static_cast<int>(std::floor(shape.low.x - reach)));
    const int y0 = std::max(0, static_cast<int>(std::floor(shape.low.y - reach)));
    const int x1 = std::min(width_, static_cast<int>(std::ceil(shape.high.x + reach)));
    const int y1 = std::min(height_, static_cast<int>(std::ceil(shape.high.y + reach)));
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const Point p(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
            // On the outline coverage is one half, and it reaches 1 and 0 half an edge width
            // either side. With an edge of 6, a distance of 1.5 gives 0.25.
            float coverage = std::clamp(0.5f - shape.distance(p) / edge, 0.f, 1.f);
            // Wide edges are eased at both ends so that a blur shows no visible border; 0.25
            // becomes about 0.16.
            if (edge > 1.f) coverage = coverage * coverage * (3.f - 2.f * coverage);
            if (coverage > 0.f) blend(x, y, paint(p), coverage);
        }
}

void Canvas::fillMask(const content::Picture& mask, Pixel topLeft, const Paint& paint) {
    for (int my = 0; my < mask.height; ++my)
        for (int mx = 0; mx < mask.width; ++mx) {
            const int x = topLeft.x + mx, y = topLeft.y + my;
            // Lettering may hang over the canvas border; the part outside is dropped.
            if (x < 0 || y < 0 || x >= width_ || y >= height_) continue;
            const float coverage = mask.rgba[(static_cast<std::size_t>(my) * mask.width + mx) * 4 + 3] / 255.f;
            if (coverage > 0.f)
                blend(x, y, paint({static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f}), coverage);
        }
}

void Canvas::fillMask(const content::Picture& mask, Pixel topLeft, Rgba colour) {
    const Paint flat = [colour](Point) { return colour; };
    fillMask(mask, topLeft, flat);
}

void Canvas::keepInside(const Shape& shape) {
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) {
            const Point p(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
            // All four channels are scaled because the pixels are premultiplied, so the colour
            // stays and only the opacity falls. The loop covers the whole canvas, since pixels far
            // from the shape must be cleared too.
            pixels_[static_cast<std::size_t>(y) * width_ + x] *= std::clamp(0.5f - shape.distance(p), 0.f, 1.f);
        }
}

content::Picture Canvas::picture() const {
    content::Picture out;
    out.width = width_;
    out.height = height_;
    out.rgba.resize(pixels_.size() * 4);
    // Rounds half away from zero, as lround does, without its call: the sum is exact in double.
    auto byte = [](float v) {
        return static_cast<std::uint8_t>(static_cast<double>(std::clamp(v, 0.f, 1.f) * 255.f) + 0.5);
    };
    for (std::size_t i = 0; i < pixels_.size(); ++i) {
        const Rgba p = pixels_[i];
        // Undoes the premultiplication; clear pixels are set to zero rather than divided by zero.
        const Rgba straight = p.a > 0.f ? Rgba(p.r / p.a, p.g / p.a, p.b / p.a, p.a) : Rgba(0.f);
        out.rgba[i * 4 + 0] = byte(straight.r);
        out.rgba[i * 4 + 1] = byte(straight.g);
        out.rgba[i * 4 + 2] = byte(straight.b);
        out.rgba[i * 4 + 3] = byte(p.a);
    }
    return out;
}

// The result is larger by the radius on each side, so a caller must place it that much further up
// and left to line up with the mask. Colour bytes are all white and only alpha carries the shape.
content::Picture dilated(const content::Picture& mask, int radius) {
    const int r = std::max(radius, 0);
    content::Picture out;
    if (mask.empty()) return out;
    out.width = mask.width + 2 * r;
    out.height = mask.height + 2 * r;
    out.rgba.assign(static_cast<std::size_t>(out.width) * out.height * 4, 255);
    struct Tap {
        int dx, dy;
        float weight;
    };
    std::vector<Tap> disc;
    for (int dy = -r - 1; dy <= r + 1; ++dy)
        for (int dx = -r - 1; dx <= r + 1; ++dx) {
            // A disc with a soft rim: at radius 2 the tap (1,1) has full weight, (2,0) has 0.5 and
            // (2,1) about 0.26. Offsets of radius + 1 come out at zero, so no tap reaches further
            // than the radius along an axis.
            const float w = std::clamp(
                static_cast<float>(r) + 0.5f - std::hypot(static_cast<float>(dx), static_cast<float>(dy)), 0.f, 1.f);
            if (w > 0.f) disc.push_back({dx, dy, w});
        }
    // Full-weight taps first: inside the ink the first one already reaches full cover.
    std::stable_sort(disc.begin(), disc.end(), [](const Tap& a, const Tap& b) { return a.weight > b.weight; });
    // Inked pixels counted over every rectangle from the top left, so a pixel with no ink
    // within reach is known to stay clear without looking at its taps.
    const int mw = mask.width, mh = mask.height;
    // The spare first row and column stay zero, so the sums need no special case at the mask's
    // border.
    std::vector<int> inked(static_cast<std::size_t>(mw + 1) * (mh + 1), 0);
    for (int y = 0; y < mh; ++y)
        for (int x = 0; x < mw; ++x)
            inked[static_cast<std::size_t>(y + 1) * (mw + 1) + x + 1] =
                (mask.rgba[(static_cast<std::size_t>(y) * mw + x) * 4 + 3] > 0 ? 1 : 0) +
                inked[static_cast<std::size_t>(y) * (mw + 1) + x + 1] +
                inked[static_cast<std::size_t>(y + 1) * (mw + 1) + x] - inked[static_cast<std::size_t>(y) * (mw + 1) + x];
    auto inkWithin = [&](int x0, int y0, int x1, int y1) {  // the half-open box, clipped to the mask
        x0 = std::clamp(x0, 0, mw), x1 = std::clamp(x1, 0, mw), y0 = std::clamp(y0, 0, mh), y1 = std::clamp(y1, 0, mh);
        auto at = [&](int x, int y) { return inked[static_cast<std::size_t>(y) * (mw + 1) + x]; };
        // The areas to the left and above are taken away, and their overlap, removed twice, is
        // added back.
        return at(x1, y1) - at(x0, y1) - at(x1, y0) + at(x0, y0) > 0;
    };
    for (int y = 0; y < out.height; ++y)
        for (int x = 0; x < out.width; ++x) {
            float alpha = 0.f;
            // The taps of this pixel read mask columns x - 2r to x and rows y - 2r to y, which is
            // exactly this box.
            if (inkWithin(x - 2 * r, y - 2 * r, x + 1, y + 1)) {
                for (const Tap& tap : disc) {
                    const int sx = x - r + tap.dx, sy = y - r + tap.dy;
                    if (sx < 0 || sy < 0 || sx >= mw || sy >= mh) continue;
                    // The strongest tap wins instead of a sum, so thick ink cannot push alpha past
                    // 255.
                    alpha = std::max(alpha, tap.weight * mask.rgba[(static_cast<std::size_t>(sy) * mw + sx) * 4 + 3]);
                    if (alpha >= 255.f) break;
                }
            }
            out.rgba[(static_cast<std::size_t>(y) * out.width + x) * 4 + 3] =
                static_cast<std::uint8_t>(std::lround(alpha));
        }
    return out;
}

}  // namespace bt::assets
