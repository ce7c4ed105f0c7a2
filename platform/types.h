#pragma once
// Value types shared by the game and the engine: positions in world units (y up),
// rotations as quaternions, colours as red, green, blue, opacity in 0..1.
#include <cmath>

namespace bt {

struct Vec3 {
    float x = 0, y = 0, z = 0;
    constexpr Vec3() = default;
    constexpr Vec3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}
    constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vec3 operator-() const { return {-x, -y, -z}; }
    constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    Vec3& operator+=(Vec3 o) { return *this = *this + o; }
    constexpr bool operator==(const Vec3&) const = default;
    float length() const { return std::sqrt(x * x + y * y + z * z); }
    // Unit vector in the same direction; the zero vector stays zero.
    Vec3 normalised() const {
        float l = length();
        return l > 1e-12f ? Vec3{x / l, y / l, z / l} : Vec3{};
    }
};

struct Vec2 {
    float x = 0, y = 0;
    constexpr bool operator==(const Vec2&) const = default;
};

// Rotation quaternion (x, y, z, w); the default is no rotation.
struct Quat {
    float x = 0, y = 0, z = 0, w = 1;
    constexpr bool operator==(const Quat&) const = default;
};

struct Colour {
    float r = 1, g = 1, b = 1, a = 1;
    constexpr bool operator==(const Colour&) const = default;
};

namespace colours {
inline constexpr Colour grey{0.5f, 0.5f, 0.5f, 1};
inline constexpr Colour white{1, 1, 1, 1};
inline constexpr Colour red{1, 0, 0, 1};
inline constexpr Colour cyan{0, 1, 1, 1};
}  // namespace colours

// A screen rectangle in pixels, origin at the top left.
struct Rect {
    float x = 0, y = 0, w = 0, h = 0;
};

}  // namespace bt
