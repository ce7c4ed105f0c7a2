#include "scenes/assets/picture_canvas.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <utility>

namespace bt::assets {

namespace {

constexpr float twoPi = 2.f * std::numbers::pi_v<float>;

glm::vec2 direction(float angle) { return {std::cos(angle), std::sin(angle)}; }

float distanceToSegment(glm::vec2 p, glm::vec2 a, glm::vec2 b) {
    const glm::vec2 ab = b - a;
    const float lengthSquared = glm::dot(ab, ab);
    const float t = lengthSquared > 0.f ? std::clamp(glm::dot(p - a, ab) / lengthSquared, 0.f, 1.f) : 0.f;
    return glm::length(p - a - t * ab);
}

Shape boxed(std::function<float(glm::vec2)> distance, glm::vec2 low, glm::vec2 high) {
    return Shape{std::move(distance), low, high};
}

}  // namespace

Shape circle(glm::vec2 centre, float radius) {
    return boxed([=](glm::vec2 p) { return glm::length(p - centre) - radius; }, centre - radius, centre + radius);
}

Shape ellipse(glm::vec2 centre, glm::vec2 radii, float angle) {
    const glm::vec2 u = direction(angle);
    const float reach = std::max(radii.x, radii.y);
    return boxed(
        [=](glm::vec2 p) {
            const glm::vec2 d = p - centre;
            const glm::vec2 q{glm::dot(d, u), u.x * d.y - u.y * d.x};
            // A close estimate of the true distance, exact on the axes.
            const float k0 = glm::length(q / radii);
            const float k1 = glm::length(q / (radii * radii));
            return k1 > 0.f ? k0 * (k0 - 1.f) / k1 : -std::min(radii.x, radii.y);
        },
        centre - reach, centre + reach);
}

Shape roundedBox(glm::vec2 low, glm::vec2 high, float cornerRadius) {
    const glm::vec2 centre = (low + high) * 0.5f;
    const glm::vec2 half = (high - low) * 0.5f;
    const float r = std::clamp(cornerRadius, 0.f, std::min(half.x, half.y));
    return boxed(
        [=](glm::vec2 p) {
            const glm::vec2 q = glm::abs(p - centre) - (half - r);
            return glm::length(glm::max(q, glm::vec2(0.f))) + std::min(std::max(q.x, q.y), 0.f) - r;
        },
        low, high);
}

Shape segment(glm::vec2 from, glm::vec2 to, float thickness) {
    const float half = thickness * 0.5f;
    return boxed([=](glm::vec2 p) { return distanceToSegment(p, from, to) - half; }, glm::min(from, to) - half,
                 glm::max(from, to) + half);
}

Shape arc(glm::vec2 centre, float radius, float thickness, float fromAngle, float toAngle) {
    const float half = thickness * 0.5f;
    const float sweep = toAngle - fromAngle;
    const glm::vec2 start = centre + radius * direction(fromAngle);
    const glm::vec2 end = centre + radius * direction(toAngle);
    return boxed(
        [=](glm::vec2 p) {
            const glm::vec2 v = p - centre;
            float along = std::fmod(std::atan2(v.y, v.x) - fromAngle, twoPi);
            if (along < 0.f) along += twoPi;
            if (along <= sweep) return std::abs(glm::length(v) - radius) - half;
            return std::min(glm::length(p - start), glm::length(p - end)) - half;
        },
        centre - (radius + half), centre + (radius + half));
}

Shape polygon(std::vector<glm::vec2> corners) {
    glm::vec2 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
    for (glm::vec2 c : corners) {
        low = glm::min(low, c);
        high = glm::max(high, c);
    }
    return boxed(
        [corners = std::move(corners)](glm::vec2 p) {
            float nearest = std::numeric_limits<float>::max();
            bool inside = false;
            for (std::size_t i = 0, j = corners.size() - 1; i < corners.size(); j = i++) {
                const glm::vec2 a = corners[j], b = corners[i];
                nearest = std::min(nearest, distanceToSegment(p, a, b));
                if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
            }
            return inside ? -nearest : nearest;
        },
        low, high);
}

Shape star(glm::vec2 centre, float outerRadius, float innerRadius, int points, float angle) {
    std::vector<glm::vec2> corners;
    for (int i = 0; i < points * 2; ++i) {
        const float r = i % 2 == 0 ? outerRadius : innerRadius;
        corners.push_back(centre +
                          r * direction(angle + static_cast<float>(i) * twoPi / static_cast<float>(points * 2)));
    }
    return polygon(std::move(corners));
}

Shape unite(Shape a, Shape b) {
    const glm::vec2 low = glm::min(a.low, b.low), high = glm::max(a.high, b.high);
    return boxed([a = std::move(a.distance), b = std::move(b.distance)](glm::vec2 p) { return std::min(a(p), b(p)); },
                 low, high);
}

Shape cut(Shape from, Shape away) {
    const glm::vec2 low = from.low, high = from.high;
    return boxed(
        [a = std::move(from.distance), b = std::move(away.distance)](glm::vec2 p) { return std::max(a(p), -b(p)); },
        low, high);
}

Shape grown(Shape shape, float by) {
    const float reach = std::max(by, 0.f);
    return boxed([d = std::move(shape.distance), by](glm::vec2 p) { return d(p) - by; }, shape.low - reach,
                 shape.high + reach);
}

Shape moved(Shape shape, glm::vec2 by) {
    return boxed([d = std::move(shape.distance), by](glm::vec2 p) { return d(p - by); }, shape.low + by,
                 shape.high + by);
}

Shape mirrored(Shape shape, float axisX) {
    const glm::vec2 low{2.f * axisX - shape.high.x, shape.low.y}, high{2.f * axisX - shape.low.x, shape.high.y};
    return boxed(
        [d = std::move(shape.distance), axisX](glm::vec2 p) {
            return d({2.f * axisX - p.x, p.y});
        },
        low, high);
}

glm::vec4 rgb(unsigned hex, float alpha) {
    return {static_cast<float>((hex >> 16) & 0xFF) / 255.f, static_cast<float>((hex >> 8) & 0xFF) / 255.f,
            static_cast<float>(hex & 0xFF) / 255.f, alpha};
}

Paint verticalGradient(float top, glm::vec4 topColour, float bottom, glm::vec4 bottomColour) {
    return [=](glm::vec2 p) {
        return glm::mix(topColour, bottomColour, std::clamp((p.y - top) / (bottom - top), 0.f, 1.f));
    };
}

Canvas::Canvas(int width, int height)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      pixels_(static_cast<std::size_t>(width_) * height_, glm::vec4(0.f)) {}

void Canvas::blend(int x, int y, glm::vec4 colour, float coverage) {
    const float a = colour.a * coverage;
    if (a <= 0.f) return;
    glm::vec4& dst = pixels_[static_cast<std::size_t>(y) * width_ + x];
    dst = glm::vec4(glm::vec3(colour) * a, a) + dst * (1.f - a);
}

void Canvas::fill(const Shape& shape, glm::vec4 colour, float softness) {
    const Paint flat = [colour](glm::vec2) { return colour; };
    fill(shape, flat, softness);
}

void Canvas::fill(const Shape& shape, const Paint& paint, float softness) {
    const float edge = std::max(softness, 1.f);
    const float reach = edge * 0.5f + 1.f;
    const int x0 = std::max(0, static_cast<int>(std::floor(shape.low.x - reach)));
    const int y0 = std::max(0, static_cast<int>(std::floor(shape.low.y - reach)));
    const int x1 = std::min(width_, static_cast<int>(std::ceil(shape.high.x + reach)));
    const int y1 = std::min(height_, static_cast<int>(std::ceil(shape.high.y + reach)));
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const glm::vec2 p(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
            float coverage = std::clamp(0.5f - shape.distance(p) / edge, 0.f, 1.f);
            if (edge > 1.f) coverage = coverage * coverage * (3.f - 2.f * coverage);
            if (coverage > 0.f) blend(x, y, paint(p), coverage);
        }
}

void Canvas::fillMask(const render::Bitmap& mask, glm::ivec2 topLeft, const Paint& paint) {
    for (int my = 0; my < mask.height; ++my)
        for (int mx = 0; mx < mask.width; ++mx) {
            const int x = topLeft.x + mx, y = topLeft.y + my;
            if (x < 0 || y < 0 || x >= width_ || y >= height_) continue;
            const float coverage = mask.rgba[(static_cast<std::size_t>(my) * mask.width + mx) * 4 + 3] / 255.f;
            if (coverage > 0.f)
                blend(x, y, paint({static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f}), coverage);
        }
}

void Canvas::fillMask(const render::Bitmap& mask, glm::ivec2 topLeft, glm::vec4 colour) {
    const Paint flat = [colour](glm::vec2) { return colour; };
    fillMask(mask, topLeft, flat);
}

void Canvas::keepInside(const Shape& shape) {
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) {
            const glm::vec2 p(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
            pixels_[static_cast<std::size_t>(y) * width_ + x] *= std::clamp(0.5f - shape.distance(p), 0.f, 1.f);
        }
}

render::Bitmap Canvas::bitmap() const {
    render::Bitmap out;
    out.width = width_;
    out.height = height_;
    out.rgba.resize(pixels_.size() * 4);
    auto byte = [](float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.f, 1.f) * 255.f)); };
    for (std::size_t i = 0; i < pixels_.size(); ++i) {
        const glm::vec4 p = pixels_[i];
        const glm::vec3 straight = p.a > 0.f ? glm::vec3(p) / p.a : glm::vec3(0.f);
        for (int c = 0; c < 3; ++c) out.rgba[i * 4 + c] = byte(straight[c]);
        out.rgba[i * 4 + 3] = byte(p.a);
    }
    return out;
}

render::Bitmap dilated(const render::Bitmap& mask, int radius) {
    const int r = std::max(radius, 0);
    render::Bitmap out;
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
            const float w = std::clamp(
                static_cast<float>(r) + 0.5f - std::hypot(static_cast<float>(dx), static_cast<float>(dy)), 0.f, 1.f);
            if (w > 0.f) disc.push_back({dx, dy, w});
        }
    for (int y = 0; y < out.height; ++y)
        for (int x = 0; x < out.width; ++x) {
            float alpha = 0.f;
            for (const Tap& tap : disc) {
                const int sx = x - r + tap.dx, sy = y - r + tap.dy;
                if (sx < 0 || sy < 0 || sx >= mask.width || sy >= mask.height) continue;
                alpha =
                    std::max(alpha, tap.weight * mask.rgba[(static_cast<std::size_t>(sy) * mask.width + sx) * 4 + 3]);
                if (alpha >= 255.f) break;
            }
            out.rgba[(static_cast<std::size_t>(y) * out.width + x) * 4 + 3] =
                static_cast<std::uint8_t>(std::lround(alpha));
        }
    return out;
}

}  // namespace bt::assets
