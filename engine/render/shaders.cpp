/*
 * Supplies GLSL bodies in vertex and fragment pairs, where what a fragment body takes in must
 * match its vertex body's outputs by name and type. The lit bodies lean on ambient, expose,
 * sunColour, uToLight and uCamera, which litLight alone declares for them, so it has to stand in
 * front of both. FLAT and WOOD decide which values pass between the lit stages and must be defined
 * alike for the two. The sky's vertex body declares a uCamera of its own and needs no litLight.
 * The depth pair puts out no colour, while image and particle colours leave premultiplied.
 */
#include "engine/render/shaders.h"

namespace bt::render::shaders {

// What both stages of the lit program share, as a flat face works out once per vertex
// what a curved one works out per pixel. The ambient light comes from the whole sky above
// and bounces off the ground below, with a soft fill from the far side of the sun, so no
// face the camera can see is left in murk.
const char* const litLight = R"(
uniform vec3 uToLight;
uniform vec3 uFillFrom;
uniform vec3 uCamera;
vec3 ambient(vec3 n) {
    vec3 sky = mix(vec3(0.34, 0.31, 0.27), vec3(0.50, 0.54, 0.62), n.y * 0.5 + 0.5);
    return sky + vec3(0.13, 0.135, 0.15) * max(dot(n, uFillFrom), 0.0);
}
const vec3 sunColour = vec3(0.95, 0.91, 0.83);

// Hue-keeping shoulder: a bright colour is scaled down as a whole instead of clipped
// channel by channel, which would turn sunlit wood yellow.
vec3 expose(vec3 c) {
    float peak = max(c.r, max(c.g, c.b));
    const float knee = 0.8;
    if (peak <= knee) return c;
    float shoulder = knee + (1.0 - knee) * (1.0 - exp(-(peak - knee) / (1.0 - knee)));
    return c * (shoulder / peak);
}
)";

// With FLAT defined the mesh is made of flat faces (every vertex of a face carries its
// normal), so whatever depends on the normal alone is the same over the whole face and is
// handed over flat instead of being worked out again for every pixel.
const char* const litVertex = R"(
in vec3 aPosition;
in vec3 aNormal;
uniform mat4 uModel;
uniform vec4 uColour;
uniform mat3 uNormalMatrix;
uniform mat4 uViewProjection;
uniform mat4 uLightMatrix;
uniform vec3 uScale;
uniform float uNormalOffset;
out vec3 vToEye;
out vec3 vGrain;
out vec3 vLight;
#ifdef FLAT
flat out vec3 vAmbient;
flat out vec3 vSun;
flat out float vFacing;
out vec2 vAlong;
#ifndef WOOD
flat out vec3 vShaded;
flat out vec3 vSunlit;
#endif
#else
out vec3 vNormal;
#endif
void main() {
    vec4 world = uModel * vec4(aPosition, 1.0);
    vec3 n = normalize(uNormalMatrix * aNormal);
    vToEye = uCamera - world.xyz;
    vGrain = aPosition * uScale;
    // Looking the shadow up a little off the surface keeps lit faces free of acne. The
    // sun's projection is orthographic, so the map's coordinates are linear over a face.
    vLight = (uLightMatrix * vec4(world.xyz + n * uNormalOffset, 1.0)).xyz * 0.5 + 0.5;
#ifdef FLAT
    // A face seen from behind (a plane from below) is lit as its other side; the eye is
    // on the same side of a flat face at every one of its points.
    if (dot(n, vToEye) < 0.0) n = -n;
    float facing = dot(n, uToLight);
    vAmbient = ambient(n);
    vSun = sunColour * max(facing, 0.0);
    vFacing = facing;
    vAlong = vec2(dot(n, vToEye), dot(uToLight, vToEye));
#ifndef WOOD
    // One colour all over the face: its look in shadow and in sun is known here, and a
    // pixel lies between the two.
    vShaded = expose(uColour.rgb * vAmbient);
    vSunlit = expose(uColour.rgb * (vAmbient + vSun));
#endif
#else
    vNormal = n;
#endif
    gl_Position = uViewProjection * world;
}
)";

// A fading pixel stays only where opacity exceeds its scatter value, so 0.25 keeps about a quarter
// of them and 0 keeps none. Points outside the shadow map count as sunlit, and faces turned from
// the sun skip the lookup. vAlong carries undivided dot products because those are linear over a
// flat face; each pixel then scales them by toEye. The 1e-6 floor guards the half-way vector when
// eye and sun lie opposite. In edgeShade, uScale (3, 1, 1) and p (1.49, 0.5, 0) give distances
// 0.01, 0 and 0.5, so mid is 0.01 and the shade about 0.67.
const char* const litFragment = R"(
in vec3 vToEye;
in vec3 vGrain;
in vec3 vLight;
#ifdef FLAT
flat in vec3 vAmbient;
flat in vec3 vSun;
flat in float vFacing;
in vec2 vAlong;
#ifndef WOOD
flat in vec3 vShaded;
flat in vec3 vSunlit;
#endif
#else
in vec3 vNormal;
#endif
uniform vec4 uColour;
uniform float uGrain;
uniform int uShadows;
uniform sampler2DShadow uShadowMap;
uniform vec3 uScale;
uniform vec3 uHaze;
uniform vec2 uHazeRange;
out vec4 fragColour;

float hash(vec3 p) {
    p = fract(p * 0.3183099 + 0.1);
    p *= 17.0;
    return fract(p.x * p.y * p.z * (p.x + p.y + p.z));
}

float hash(vec2 p) {
    p = fract(p * 0.3183099 + 0.1);
    p *= 17.0;
    return fract(p.x * p.y * (p.x + p.y));
}

float noise(vec2 x) {
    vec2 i = floor(x);
    vec2 f = fract(x);
    f = f * f * (3.0 - 2.0 * f);
    return mix(mix(hash(i), hash(i + vec2(1, 0)), f.x), mix(hash(i + vec2(0, 1)), hash(i + vec2(1, 1)), f.x), f.y);
}

float noise(vec3 x) {
    vec3 i = floor(x);
    vec3 f = fract(x);
    f = f * f * (3.0 - 2.0 * f);
    return mix(mix(mix(hash(i), hash(i + vec3(1, 0, 0)), f.x),
                   mix(hash(i + vec3(0, 1, 0)), hash(i + vec3(1, 1, 0)), f.x), f.y),
               mix(mix(hash(i + vec3(0, 0, 1)), hash(i + vec3(1, 0, 1)), f.x),
                   mix(hash(i + vec3(0, 1, 1)), hash(i + vec3(1, 1, 1)), f.x), f.y), f.z);
}

// Growth rings around a trunk that runs along the block's length (its x axis), cut
// off-centre as planks are, with fine fibres along the length. Every block is cut from its
// own place in its own trunk (uGrain): the rings' centre, their turn and where along the
// trunk it lies differ, and the wood is a shade warmer or paler.
vec3 woodGrain(vec3 p) {
    float turn = uGrain * 6.2831853;
    vec2 cut = vec2(0.6 + 0.5 * fract(uGrain * 7.13), 0.3 + 0.4 * fract(uGrain * 3.71));
    vec2 q = mat2(cos(turn), sin(turn), -sin(turn), cos(turn)) * p.yz + cut;
    p.x += uGrain * 5.0;
    float wobble = noise(p * vec3(0.9, 3.0, 3.0));
    float ring = fract(length(q) * 11.0 + wobble * 1.6);
    float late = smoothstep(0.55, 0.95, ring) * (1.0 - smoothstep(0.95, 1.0, ring));
    // Fibres only need to vary across the length, so a flat noise over the cross-section
    // serves at half the cost of a solid one.
    float fibre = noise(vec2(p.x * 3.0, p.y * 70.0 + p.z * 97.0));
    vec3 early = vec3(0.90, 0.72, 0.48);
    vec3 dark = vec3(0.64, 0.43, 0.24);
    vec3 tint = mix(vec3(1.05, 1.0, 0.93), vec3(0.95, 0.96, 1.02), fract(uGrain * 11.3));
    return tint * mix(early, dark, clamp(0.75 * late + 0.3 * fibre - 0.05, 0.0, 1.0));
}

// Two hardware-filtered taps a texel apart across the diagonal: each linear
// compare blends its four nearest texels, so a shadow's edge fades over about two
// texels instead of stepping, at half the cost of four taps.
float sunlight() {
    if (uShadows == 0) return 1.0;
    vec3 s = vLight;
    if (s.x <= 0.0 || s.x >= 1.0 || s.y <= 0.0 || s.y >= 1.0 || s.z >= 1.0) return 1.0;
    vec3 d = vec3(vec2(0.5, -0.5) / vec2(textureSize(uShadowMap, 0)), 0.0);
    return 0.5 * (texture(uShadowMap, s - d) + texture(uShadowMap, s + d));
}

// Darkens a thin band along a box's edges so that blocks stacked face to face still
// read as separate blocks.
float edgeShade(vec3 p) {
    vec3 d = 0.5 * abs(uScale) - abs(p);
    float lo = min(d.x, min(d.y, d.z));
    float hi = max(d.x, max(d.y, d.z));
    float mid = d.x + d.y + d.z - lo - hi;  // the face itself is the nearest; its nearest edge is next
    return mix(0.55, 1.0, smoothstep(0.0, 0.03, mid));
}

void main() {
    // A fading mesh dissolves pixel by pixel in a fine scatter, drawn solid with the rest.
    float opacity = uColour.a;
    if (opacity < 1.0) {
        float scatter = fract(52.9829189 * fract(dot(gl_FragCoord.xy, vec2(0.06711056, 0.00583715))));
        if (opacity <= scatter) discard;
        opacity = 1.0;
    }
    vec3 albedo = uColour.rgb;
#ifdef WOOD
    albedo *= woodGrain(vGrain) * edgeShade(vGrain);
    const float gloss = 0.10;
#else
    const float gloss = 0.22;
#endif
    float toEye = inversesqrt(dot(vToEye, vToEye));
#ifdef FLAT
    // The half-way vector's length follows from the eye's and the sun's directions alone:
    // |e + l|^2 = 2 + 2 e.l for unit vectors.
    vec3 sky = vAmbient;
    vec3 sunOn = vSun;
    float facing = vFacing;
    float h = (vAlong.x * toEye + facing) * inversesqrt(max(2.0 + 2.0 * vAlong.y * toEye, 1e-6));
#else
    vec3 n = normalize(vNormal);
    if (!gl_FrontFacing) n = -n;
    vec3 sky = ambient(n);
    float facing = dot(n, uToLight);
    vec3 sunOn = sunColour * max(facing, 0.0);
    float h = dot(n, normalize(vToEye * toEye + uToLight));
#endif
    float shade = facing > 0.0 ? sunlight() : 0.0;
    // The 24th power by squaring: a software rasteriser pays dearly for pow().
    h = max(h, 0.0);
    float h2 = h * h;
    float h8 = h2 * h2 * h2 * h2;
    float shine = h8 * h8 * h8 * gloss * max(facing, 0.0) * shade;
#if defined(FLAT) && !defined(WOOD)
    vec3 shown = mix(vShaded, vSunlit, shade) + vec3(shine);
#else
    vec3 shown = expose(albedo * (sky + sunOn * shade) + vec3(shine));
#endif
    // Far away the scene thins into the haze of the horizon, fully before the ground
    // ends, so its edge never shows against the sky.
    float haze = smoothstep(uHazeRange.x, uHazeRange.y, length(vToEye.xz));
    fragColour = vec4(mix(shown, uHaze, haze) * opacity, opacity);
}
)";

// The sky behind everything: haze at and below the horizon, deepening to the sky's own
// colour overhead. Drawn at the far plane where nothing else was, its colour worked out
// at the corners of a screen grid fine enough that the gradient is the same.
const char* const skyVertex = R"(
in vec2 aPosition;
uniform mat4 uInverseViewProjection;
uniform vec3 uCamera;
uniform vec3 uHaze;
uniform vec3 uZenith;
out vec3 vColour;
void main() {
    vec2 corner = aPosition * 2.0 - 1.0;
    vec4 far = uInverseViewProjection * vec4(corner, 1.0, 1.0);
    float up = normalize(far.xyz / far.w - uCamera).y;
    vColour = mix(uHaze, uZenith, smoothstep(0.0, 0.5, up));
    gl_Position = vec4(corner, 1.0, 1.0);
}
)";

// Passes on the colour blended between the grid's corners. skyVertex gives z equal to w, which
// lands at depth 1.0 with the default depth range, so over a buffer cleared to 1.0 the depth test
// must accept equal values; a strict less-than would reject the whole sky.
const char* const skyFragment = R"(
in vec3 vColour;
out vec4 fragColour;
void main() {
    fragColour = vec4(vColour, 1.0);
}
)";

// Takes a mesh corner to the light's clip space in one product, so uLightModel must already
// include the model matrix. For lookups to line up with the map it has to equal litVertex's
// uLightMatrix times uModel, as that stage starts from world positions. No offset is applied here:
// the map keeps the true surface, and litVertex moves the looked-up point along the normal by
// uNormalOffset instead.
const char* const depthVertex = R"(
in vec3 aPosition;
uniform mat4 uLightModel;
void main() {
    gl_Position = uLightModel * vec4(aPosition, 1.0);
}
)";

// The empty main is enough because the rasteriser writes depth by itself, yet the stage must
// exist, as GLES 3.0 does not link a program without a fragment shader. It lacks the scatter test
// of litFragment, so a half-faded mesh drawn with it still fills its whole outline in the depth
// map.
const char* const depthFragment = R"(
void main() {
}
)";

// Sprites and interface images: textures hold premultiplied alpha.
const char* const imageVertex = R"(
in vec2 aPosition;
uniform mat4 uTransform;
uniform vec2 uExtent;
out vec2 vTexCoord;
void main() {
    vTexCoord = aPosition * uExtent;
    gl_Position = uTransform * vec4(aPosition, 0.0, 1.0);
}
)";

// The texel is premultiplied but uTint is not, so the tint's colour is multiplied by its own alpha
// first. A half-covered white texel (0.5, 0.5, 0.5, 0.5) under tint (1, 0, 0, 0.5) gives (0.25, 0,
// 0, 0.25), which is red at a quarter coverage. Blending must therefore take the source colour at
// factor one; multiplying by source alpha again would darken soft edges.
const char* const imageFragment = R"(
in vec2 vTexCoord;
uniform sampler2D uImage;
uniform vec4 uTint;
out vec4 fragColour;
void main() {
    fragColour = texture(uImage, vTexCoord) * vec4(uTint.rgb * uTint.a, uTint.a);
}
)";

// There is no model matrix, so aPosition must arrive in world space with the particle's corners
// already spread out. aTexCoord is measured from the particle's centre, not from a corner of an
// image: the fragment stage fades by its squared length and reaches zero at distance 1. At (0.5,
// 0) the factor is 0.75 squared, about 0.56, and at (1, 1) it is clamped to 0, which hides the
// square's corners.
const char* const particleVertex = R"(
in vec3 aPosition;
in vec2 aTexCoord;
in vec4 aColour;
uniform mat4 uViewProjection;
out vec2 vCorner;
out vec4 vColour;
void main() {
    vCorner = aTexCoord;
    vColour = aColour;
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

// Colour arrives premultiplied, with alpha already lowered for glowing particles.
const char* const particleFragment = R"(
in vec2 vCorner;
in vec4 vColour;
out vec4 fragColour;
void main() {
    float d = dot(vCorner, vCorner);
    float soft = max(1.0 - d, 0.0);
    fragColour = vColour * (soft * soft);
}
)";

}  // namespace bt::render::shaders
