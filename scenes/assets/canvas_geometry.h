#pragma once
// Points, pixel positions and colours for the pictures drawn in code, with the few
// operations the painter needs. Every operation works one component at a time in the
// order written, so a picture comes out the same bytes on every run.
#include <cmath>

namespace bt::assets {

struct Point {
    float x = 0, y = 0;
    constexpr Point() = default;
    constexpr explicit Point(float both) : x(both), y(both) {}
    constexpr Point(float x_, float y_) : x(x_), y(y_) {}
};

constexpr Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
constexpr Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
constexpr Point operator*(Point a, Point b) { return {a.x * b.x, a.y * b.y}; }
constexpr Point operator/(Point a, Point b) { return {a.x / b.x, a.y / b.y}; }
constexpr Point operator+(Point a, float s) { return {a.x + s, a.y + s}; }
constexpr Point operator-(Point a, float s) { return {a.x - s, a.y - s}; }
constexpr Point operator*(Point a, float s) { return {a.x * s, a.y * s}; }
constexpr Point operator*(float s, Point a) { return {s * a.x, s * a.y}; }
constexpr Point operator-(Point a) { return {-a.x, -a.y}; }

constexpr float dot(Point a, Point b) {
    const Point product = a * b;
    return product.x + product.y;
}
inline float length(Point a) { return std::sqrt(dot(a, a)); }
inline Point normalised(Point a) { return a * (1.f / std::sqrt(dot(a, a))); }
inline Point abs(Point a) { return {std::abs(a.x), std::abs(a.y)}; }
constexpr Point min(Point a, Point b) { return {b.x < a.x ? b.x : a.x, b.y < a.y ? b.y : a.y}; }
constexpr Point max(Point a, Point b) { return {a.x < b.x ? b.x : a.x, a.y < b.y ? b.y : a.y}; }
constexpr Point mix(Point from, Point to, float t) { return from * (1.f - t) + to * t; }

// A pixel's column and row from the top left.
struct Pixel {
    int x = 0, y = 0;
};

constexpr Pixel operator+(Pixel a, Pixel b) { return {a.x + b.x, a.y + b.y}; }
constexpr Pixel operator-(Pixel a, int s) { return {a.x - s, a.y - s}; }
constexpr Pixel min(Pixel a, Pixel b) { return {b.x < a.x ? b.x : a.x, b.y < a.y ? b.y : a.y}; }
constexpr Pixel max(Pixel a, Pixel b) { return {a.x < b.x ? b.x : a.x, a.y < b.y ? b.y : a.y}; }
constexpr Point toPoint(Pixel p) { return {static_cast<float>(p.x), static_cast<float>(p.y)}; }
inline Pixel nearestPixel(Point p) { return {static_cast<int>(std::round(p.x)), static_cast<int>(std::round(p.y))}; }

// Red, green, blue and opacity, 0..1; straight alpha unless said otherwise.
struct Rgba {
    float r = 0, g = 0, b = 0, a = 0;
    constexpr Rgba() = default;
    constexpr explicit Rgba(float all) : r(all), g(all), b(all), a(all) {}
    constexpr Rgba(float r_, float g_, float b_, float a_) : r(r_), g(g_), b(b_), a(a_) {}
};

constexpr Rgba operator+(Rgba p, Rgba q) { return {p.r + q.r, p.g + q.g, p.b + q.b, p.a + q.a}; }
constexpr Rgba operator*(Rgba p, float s) { return {p.r * s, p.g * s, p.b * s, p.a * s}; }
constexpr Rgba& operator*=(Rgba& p, float s) { return p = p * s; }
constexpr Rgba mix(Rgba from, Rgba to, float t) { return from * (1.f - t) + to * t; }
// The colour with its red, green and blue scaled by k and its opacity kept.
constexpr Rgba scaledRgb(Rgba c, float k) { return {c.r * k, c.g * k, c.b * k, c.a}; }

}  // namespace bt::assets
