/*
 * Draws the game's pictures in code: the logo, round buttons, panels, the pointing hand, two
 * promoted games, a fade texture and a clock face. Most functions build shapes from signed
 * distances, paint them back to front on a Canvas of their own and return its picture, so the
 * order of the fills decides what covers what. Small helpers supply the wood, lettering, arrows,
 * cups and marbles that several pictures share. State at file scope is constant, so a picture
 * depends on nothing but its arguments and the lettering it gets.
 */
#include "scenes/assets/pictures.h"

#include "platform/lettering.h"
#include "scenes/assets/picture_canvas.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <numbers>
#include <string>
#include <utility>

namespace bt::assets {

namespace {

constexpr float pi = std::numbers::pi_v<float>;

// The one-number constructor sets opacity too, so this is opaque white.
const Rgba white{1.f};
const Rgba woodLight = rgb(0xE9B872);
const Rgba woodEdge = rgb(0x8A5426);
const Rgba woodDark = rgb(0x5B3416);
const Rgba buttonBlue = rgb(0x2F6FDE);
const Rgba mutedGrey = rgb(0x9AA1B2);
const Rgba alertRed = rgb(0xE5484D);
const Rgba slate = rgb(0x2B2D42);
const Rgba shadow{0.f, 0.f, 0.f, 0.35f};

// A by of 0.3 leaves 70% of red, green and blue; opacity is untouched.
Rgba darker(Rgba colour, float by) { return scaledRgb(colour, 1.f - by); }

// White lettering as a mask; empty when no font can be opened.
content::Picture lettering(const std::string& text, float pixels) { return content::letteringPicture(text, pixels); }

// Box around the inked pixels of a mask: low is inside it, high is one past the last column and
// row, so high - low is the size.
struct Ink {
    Pixel low{0}, high{0};
};

// The box starts inside out, low at the far corner and high at zero, so the first inked pixel
// replaces both. A single pixel at (3, 5) gives low (3, 5) and high (4, 6). A mask without ink
// keeps the starting values, so its width comes out as zero or less and never looks too wide.
Ink inkOf(const content::Picture& mask) {
    Ink ink{{mask.width, mask.height}, {0, 0}};
    for (int y = 0; y < mask.height; ++y)
        for (int x = 0; x < mask.width; ++x)
            if (mask.rgba[(static_cast<std::size_t>(y) * mask.width + x) * 4 + 3] > 0) {
                ink.low = min(ink.low, Pixel{x, y});
                ink.high = max(ink.high, Pixel{x + 1, y + 1});
            }
    return ink;
}

// The largest size up to pixels at which every one of lines is at most maxWidth wide.
float fittingPixels(std::initializer_list<const char*> lines, float pixels, float maxWidth) {
    float fitting = pixels;
    for (const char* line : lines) {
        // Each line is measured at the full size, not at the size reduced so far, so the order of
        // the lines doesn't matter. Without a font the mask is empty and the size stays as asked.
        const Ink ink = inkOf(lettering(line, pixels));
        const float width = static_cast<float>(ink.high.x - ink.low.x);
        // Takes width to grow in proportion to size: lettering 400 wide at 96 pixels with a limit
        // of 300 gives 96 * 300 / 400 = 72. Rounding down keeps to the narrow side.
        if (width > maxWidth) fitting = std::min(fitting, std::floor(pixels * maxWidth / width));
    }
    return fitting;
}

// Lettering placed so that its ink is centred on centre.
struct Placed {
    content::Picture mask;
    Pixel topLeft{0};
};

// Centres the ink rather than the mask, whose margins may be uneven. With ink from (4, 10) to
// (104, 50) and a centre of (148, 66), the ink's middle is (54, 30), so the mask goes at (94, 36).
// An empty mask is returned as it is, and drawTitle then skips it.
Placed title(const std::string& text, float pixels, Point centre) {
    Placed placed{lettering(text, pixels)};
    if (placed.mask.empty()) return placed;
    const Ink ink = inkOf(placed.mask);
    placed.topLeft = nearestPixel(centre - toPoint(ink.low + ink.high) * 0.5f);
    return placed;
}

// Lettering with a dark rim and a drop shadow, as on the logo and the promoted games.
void drawTitle(Canvas& canvas, const Placed& text, const Paint& face, Rgba rim, int rimWidth) {
    if (text.mask.empty()) return;
    const content::Picture outline = dilated(text.mask, rimWidth);
    // The dilated mask has rimWidth extra pixels on each side, so it starts that much further up
    // and left to keep the letters aligned.
    const Pixel outlineAt = text.topLeft - rimWidth;
    // Shadow, rim, face: each layer covers part of the one before. The shadow is the outline
    // itself, lowered by one rim width.
    canvas.fillMask(outline, outlineAt + Pixel{0, rimWidth}, shadow);
    canvas.fillMask(outline, outlineAt, rim);
    canvas.fillMask(text.mask, text.topLeft, face);
}

// Swaps each row of the upper half with its counterpart below: of 128 rows, 0 goes with 127 and 63
// with 64. An odd height leaves the middle row in place. It works on its own copy, since the
// picture is passed by value.
content::Picture flippedUpsideDown(content::Picture picture) {
    const std::size_t row = static_cast<std::size_t>(picture.width) * 4;
    for (int y = 0; y < picture.height / 2; ++y)
        std::swap_ranges(picture.rgba.begin() + static_cast<std::ptrdiff_t>(y * row),
                         picture.rgba.begin() + static_cast<std::ptrdiff_t>((y + 1) * row),
                         picture.rgba.begin() + static_cast<std::ptrdiff_t>((picture.height - 1 - y) * row));
    return picture;
}

// Long grain along the block, or the rings of its end.
Paint woodGrain(Rgba base, float seed, bool endGrain, Point ringCentre = Point(0.f)) {
    // The result is the base colour times a factor k near 1. Everything is captured by value
    // because the paint is used after this function returns.
    return [=](Point p) {
        float k;
        if (endGrain) {
            // Stretching y by 1.8 before taking the length turns the rings into ovals wider than
            // they are tall.
            const float r = length((p - ringCentre) * Point(1.f, 1.8f));
            // Rings vary the tone by 3.5%, and a darker core fades out over 4 pixels from the ring
            // centre.
            k = 1.f + 0.035f * std::sin(r * 0.9f + seed) - 0.04f * std::clamp(1.f - r / 4.f, 0.f, 1.f);
        } else {
            // Fine lines about 8 pixels apart (2 pi / 0.8) with broad bands about 21 apart (2 pi /
            // 0.3). The inner sines of x bend them slowly along the block, and seed shifts both so
            // that blocks differ.
            const float wave = std::sin(p.y * 0.8f + 2.4f * std::sin(p.x * 0.04f + seed) + seed * 3.f);
            const float streak = std::sin(p.y * 0.3f + seed * 1.7f + 1.5f * std::sin(p.x * 0.025f + seed));
            k = 1.f + 0.05f * wave + 0.05f * streak;
        }
        return scaledRgb(base, k);
    };
}

// Paints a dark box, then a lighter face inset by 2 pixels at the sides and top but 4 at the
// bottom, which leaves a thicker lower edge. The seed also picks the tone, as 0.5 + 0.5 * sin
// stays within 0..1 for mix. The last fill is a highlight 2 pixels high just below the top.
void woodBlock(Canvas& canvas, Point low, Point high, float seed, bool endOn) {
    canvas.fill(roundedBox(low, high, 5.f), woodEdge);
    const Shape face = roundedBox(low + 2.f, high - Point(2.f, 4.f), 3.5f);
    const Rgba tone = mix(woodLight, rgb(0xD9A35E), 0.5f + 0.5f * std::sin(seed * 2.3f));
    // The ring centre sits slightly off the middle of the block; long grain ignores it.
    canvas.fill(face, woodGrain(tone, seed, endOn, (low + high) * 0.5f + Point(3.f, 2.f)));
    canvas.fill(roundedBox(low + Point(5.f, 3.f), Point(high.x - 5.f, low.y + 5.f), 1.f),
                Rgba(1.f, 1.f, 1.f, 0.3f));
}

// A round hold button: a face with a darker lip below it, glyphs centred on faceCentre.
constexpr Point faceCentre{64.f, 61.f};

// The face spans y 3 to 119 and the lip, 5 lower, ends at 124, so both fit the 128-pixel square.
// The lip has to be painted first, or it would cover the face.
Canvas roundButton(Rgba face) {
    Canvas canvas(128, 128);
    canvas.fill(circle(faceCentre + Point(0.f, 5.f), 58.f), darker(face, 0.3f));
    canvas.fill(circle(faceCentre, 58.f), face);
    return canvas;
}

constexpr float stroke = 13.f;

// Points left, from (90, 61) to a tip at (38, 61). The shaft is centred on faceCentre, so
// mirroring about faceCentre.x gives a right arrow in the same place.
Shape straightArrow() {
    const Point tip = faceCentre + Point(-26.f, 0.f);
    return unite(unite(segment(faceCentre + Point(26.f, 0.f), tip, stroke),
                       segment(tip, tip + Point(21.f, -21.f), stroke)),
                 segment(tip, tip + Point(21.f, 21.f), stroke));
}

// Angles grow clockwise, so the arc runs from the right through the bottom and left to the top,
// three quarters of a turn. There the motion is to the right, which is why the head points along
// +x.
Shape clockwiseArrow() {
    const float radius = 27.f;
    const Shape bend = arc(faceCentre, radius, stroke, 0.f, 1.5f * pi);
    const Point end = faceCentre + Point(0.f, -radius);
    const Shape head =
        grown(polygon({end + Point(15.f, 0.f), end + Point(-5.f, -16.f), end + Point(-5.f, 16.f)}), 2.f);
    return unite(bend, head);
}

// The ring, radius 24 and 12 thick, leaves a clear opening of radius 18. The handle starts about
// 26.9 from the lens centre and its round end reaches back 8, to 18.9, so it joins the ring
// without showing in the opening.
Shape magnifier() {
    const Point lens = faceCentre + Point(-8.f, -8.f);
    return unite(arc(lens, 24.f, 12.f, 0.f, 2.f * pi),
                 segment(lens + Point(19.f, 19.f), lens + Point(38.f, 38.f), 16.f));
}

// Round ends make it reach 12 + 4.5 = 16.5 from its centre, just inside the magnifier's opening of
// 18.
Shape minusSign(Point centre) { return segment(centre - Point(12.f, 0.f), centre + Point(12.f, 0.f), 9.f); }

// The stems start inside the heads and end inside the beam, so the union shows no gaps. The beam
// rises 9 pixels to the right, close to the 8 between the heads.
Shape musicNote() {
    const Shape heads = unite(ellipse({48.f, 84.f}, {13.f, 10.f}, -0.35f), ellipse({84.f, 76.f}, {13.f, 10.f}, -0.35f));
    const Shape stems = unite(segment({58.f, 82.f}, {58.f, 38.f}, 6.f), segment({94.f, 74.f}, {94.f, 30.f}, 6.f));
    const Shape beam = polygon({{55.f, 33.f}, {97.f, 24.f}, {97.f, 38.f}, {55.f, 47.f}});
    return unite(unite(heads, stems), beam);
}

// Spans 256 pixels, the height of both promoted pictures.
Paint sky(Rgba top, Rgba bottom) { return verticalGradient(0.f, top, 256.f, bottom); }

void bubbles(Canvas& canvas) {
    const Rgba haze{1.f, 1.f, 1.f, 0.1f};
    canvas.fill(circle({60.f, 30.f}, 46.f), haze);
    canvas.fill(circle({250.f, 236.f}, 60.f), haze);
    canvas.fill(circle({470.f, 20.f}, 34.f), haze);
    canvas.fill(circle({200.f, 50.f}, 14.f), haze);
}

// The triangle's corners lie at x offsets -7, -7 and 13, which average to about 0, so it looks
// centred on the disc.
void playBadge(Canvas& canvas, Point centre, Rgba colour) {
    canvas.fill(circle(centre + Point(0.f, 3.f), 26.f), shadow, 6.f);
    canvas.fill(circle(centre, 26.f), white);
    canvas.fill(
        grown(polygon({centre + Point(-7.f, -12.f), centre + Point(13.f, 0.f), centre + Point(-7.f, 12.f)}),
              2.f),
        colour);
}

// An upside-down cup standing on bottomCentre, 60 high and narrowing from a half-width of 30 to
// 21. The outline is drawn 2 pixels small and grown by 2, which rounds the corners without
// changing the size. The rim comes last, over the foot of the body and its highlight.
void cup(Canvas& canvas, Point bottomCentre, Rgba colour) {
    const float w = 30.f, top = 21.f, h = 60.f;
    const Point b = bottomCentre;
    canvas.fill(grown(polygon({b + Point(-w + 2.f, -2.f), b + Point(-top + 2.f, -h + 2.f),
                               b + Point(top - 2.f, -h + 2.f), b + Point(w - 2.f, -2.f)}),
                      2.f),
                colour);
    canvas.fill(polygon({b + Point(-w * 0.55f, -6.f), b + Point(-top * 0.6f, -h + 6.f),
                         b + Point(-top * 0.25f, -h + 6.f), b + Point(-w * 0.2f, -6.f)}),
                Rgba(1.f, 1.f, 1.f, 0.3f));
    canvas.fill(roundedBox(b + Point(-w - 1.f, -9.f), b + Point(w + 1.f, 0.f), 3.f), darker(colour, 0.2f));
}

// Lit from the upper left: the body darkens downwards and a highlight sits 0.35 of the radius up
// and left. Those offsets scale with radius, while the shadow's do not.
void marble(Canvas& canvas, Point centre, float radius, Rgba colour) {
    canvas.fill(circle(centre + Point(0.f, 3.f), radius), shadow, 4.f);
    canvas.fill(circle(centre, radius),
                verticalGradient(centre.y - radius, colour, centre.y + radius, darker(colour, 0.35f)));
    canvas.fill(circle(centre + Point(-radius * 0.35f, -radius * 0.35f), radius * 0.28f),
                Rgba(1.f, 1.f, 1.f, 0.75f));
}

constexpr float trackWidth = 14.f;

// The run's rail as one stroke, and its shadow under it.
void rail(Canvas& canvas, const Shape& track) {
    // The shadow is the same track moved down 6 pixels, painted first so that it shows just below
    // the rail.
    canvas.fill(moved(track, {0.f, 6.f}), rgb(0x1B1F5E, 0.6f));
    canvas.fill(track, woodGrain(woodLight, 1.7f, false));
}

// A marble resting on the rail from..to, a fraction along it.
Point onRail(Point from, Point to, float along, float radius) {
    // Needs two different points, since the direction between them is divided by its length.
    const Point d = normalised(to - from);
    Point up{d.y, -d.x};
    // Screen y grows downwards, so up must have a negative y. A track running left, d = (-1, 0),
    // gives (0, 1) and is flipped to (0, -1); without this its marbles would hang below the rail.
    if (up.y > 0.f) up = -up;
    // Radius plus half the track width puts the marble's edge on the rail's edge: 14 + 7 = 21
    // pixels from the centre line.
    return mix(from, to, along) + up * (radius + trackWidth * 0.5f);
}

}  // namespace

content::Picture logoPicture(const std::string& top, const std::string& bottom) {
    Canvas canvas(512, 256);
    // Three block ends of 44 and two gaps of 2 make a floor 136 wide, the length of one long
    // block, so both kinds of floor line up from x 16 to 152.
    const float floorHeight = 22.f, gap = 2.f, left = 16.f, end = 44.f;
    const float towerWidth = 3.f * end + 2.f * gap;
    const float ground = 238.f;
    canvas.fill(ellipse({left + towerWidth * 0.5f + 6.f, ground + 3.f}, {towerWidth * 0.62f, 8.f}, 0.f), shadow, 10.f);
    for (int floor = 0; floor < 8; ++floor) {
        // Floors are counted from the ground up, 24 pixels apart: floor 3 has its bottom at 238 -
        // 72 = 166, and floor 7 has its top at 48.
        const float bottom = ground - static_cast<float>(floor) * (floorHeight + gap);
        const float top = bottom - floorHeight;
        const float seed = static_cast<float>(floor) * 1.37f + 0.4f;
        // Even floors show three block ends, odd floors the side of one long block, as the layers
        // lie crosswise.
        if (floor % 2 == 0) {
            for (int b = 0; b < 3; ++b) {
                if (floor == 2 && b == 1) continue;  // the block a player already took out
                const float x = left + static_cast<float>(b) * (end + gap);
                woodBlock(canvas, {x, top}, {x + end, bottom}, seed + static_cast<float>(b), true);
            }
        } else {
            const float pushed = floor == 5 ? 22.f : 0.f;  // one on its way out
            woodBlock(canvas, {left + pushed, top}, {left + towerWidth + pushed, bottom}, seed, false);
        }
    }
    // The remainder by 128 restarts the gradient halfway down the picture, so both words, centred
    // at y 86 and 182, run from light to dark instead of sharing one long fade.
    const Paint face = [](Point p) {
        const Rgba base =
            mix(rgb(0xFFD88A), rgb(0xE0963F), std::clamp((std::fmod(p.y, 128.f) - 20.f) / 90.f, 0.f, 1.f));
        // Opacity is set to exactly 1, as rounding in mix could leave it slightly off.
        return scaledRgb(Rgba(base.r, base.g, base.b, 1.f), 1.f + 0.04f * std::sin(p.y * 0.9f + 2.f * std::sin(p.x * 0.05f)));
    };
    // One size serves both words, so the longer one sets it. At most 300 wide around x 343, the
    // ink starts at 193 and its rim at 187, clear of the pushed block, which ends at 174.
    const float pixels = fittingPixels({top.c_str(), bottom.c_str()}, 96.f, 300.f);
    drawTitle(canvas, title(top, pixels, {343.f, 86.f}), face, woodDark, 6);
    drawTitle(canvas, title(bottom, pixels, {343.f, 182.f}), face, woodDark, 6);
    return canvas.picture();
}

content::Picture musicOnPicture() {
    Canvas canvas = roundButton(buttonBlue);
    canvas.fill(musicNote(), white);
    return canvas.picture();
}

content::Picture musicOffPicture() {
    Canvas canvas = roundButton(mutedGrey);
    const Shape strike = segment({34.f, 32.f}, {96.f, 92.f}, 10.f);
    // The note and the strike are both white, so a band 6 pixels wider on each side of the strike
    // is cut from the note to keep them apart.
    canvas.fill(cut(musicNote(), grown(strike, 6.f)), white);
    canvas.fill(strike, white);
    return canvas.picture();
}

content::Picture leftArrowPicture() {
    Canvas canvas = roundButton(buttonBlue);
    canvas.fill(straightArrow(), white);
    return canvas.picture();
}

content::Picture rightArrowPicture() {
    Canvas canvas = roundButton(buttonBlue);
    // Mirroring about the face's centre moves the tip from x 38 to 90.
    canvas.fill(mirrored(straightArrow(), faceCentre.x), white);
    return canvas.picture();
}

content::Picture backPicture() {
    Canvas canvas = roundButton(slate);
    // A hooked arrow: back the way it came.
    const float radius = 20.f;
    const Point bendCentre = faceCentre + Point(6.f, 4.f);
    // The half circle runs from the top through the right side to the bottom. The tail and shaft
    // begin exactly at its two ends, so a change of radius moves them along.
    const Shape bend = arc(bendCentre, radius, 11.f, -0.5f * pi, 0.5f * pi);
    const Point top = bendCentre + Point(0.f, -radius), bottom = bendCentre + Point(0.f, radius);
    const Shape tail = segment(bottom, bottom + Point(-12.f, 0.f), 11.f);
    // The shaft stops 14 pixels short of the tip, so its round end stays hidden in the arrowhead.
    const Shape shaft = segment(top, top + Point(-16.f, 0.f), 11.f);
    const Point tip = top + Point(-30.f, 0.f);
    const Shape head = grown(polygon({tip, tip + Point(17.f, -15.f), tip + Point(17.f, 15.f)}), 2.f);
    canvas.fill(unite(unite(bend, tail), unite(shaft, head)), white);
    return canvas.picture();
}

content::Picture hintArrowPicture() {
    // No disc behind it, and a warm colour the buttons never use: it points, it is not pressed.
    Canvas canvas(128, 128);
    const Shape arrow = mirrored(straightArrow(), faceCentre.x);
    // The arrow grown by 5 pixels goes underneath as a dark rim, which sets it off from whatever
    // it lies over.
    canvas.fill(grown(arrow, 5.f), rgb(0x2a1a08, 0.85f));
    canvas.fill(arrow, rgb(0xffd34d));
    return canvas.picture();
}

content::Picture turnLeftPicture() {
    Canvas canvas = roundButton(buttonBlue);
    canvas.fill(mirrored(clockwiseArrow(), faceCentre.x), white);
    return canvas.picture();
}

content::Picture turnRightPicture() {
    Canvas canvas = roundButton(buttonBlue);
    canvas.fill(clockwiseArrow(), white);
    return canvas.picture();
}

content::Picture zoomInPicture() {
    Canvas canvas = roundButton(buttonBlue);
    // The same offset as in magnifier(); change both together, here and in zoomOutPicture, or the
    // sign leaves the middle of the lens.
    const Point lens = faceCentre + Point(-8.f, -8.f);
    // The plus is the minus sign with an upright bar of the same length and thickness.
    canvas.fill(unite(unite(magnifier(), minusSign(lens)),
                      segment(lens - Point(0.f, 12.f), lens + Point(0.f, 12.f), 9.f)),
                white);
    return canvas.picture();
}

content::Picture zoomOutPicture() {
    Canvas canvas = roundButton(buttonBlue);
    canvas.fill(unite(magnifier(), minusSign(faceCentre + Point(-8.f, -8.f))), white);
    return canvas.picture();
}

content::Picture buttonPicture() {
    Canvas canvas(256, 96);
    // The grey box lies 8 pixels lower than the white one, so a strip of it shows as a lip along
    // the bottom.
    canvas.fill(roundedBox({0.f, 8.f}, {256.f, 96.f}, 30.f), rgb(0xC9CDD6));
    canvas.fill(roundedBox({0.f, 0.f}, {256.f, 88.f}, 30.f), white);
    return canvas.picture();
}

content::Picture panelPicture() {
    Canvas canvas(512, 384);
    const Shape body = roundedBox({0.f, 0.f}, {512.f, 384.f}, 36.f);
    canvas.fill(body, rgb(0xDDE1E8));
    // Shrinking the same shape by 5 leaves a grey border of even width.
    canvas.fill(grown(body, -5.f), white);
    return canvas.picture();
}

content::Picture notificationPanelPicture() {
    Canvas canvas(512, 192);
    // The panel stays clear of the picture's edges to leave room for this wide, soft shadow, which
    // reaches 12 pixels below it.
    canvas.fill(roundedBox({20.f, 22.f}, {492.f, 180.f}, 30.f), shadow, 22.f);
    canvas.fill(roundedBox({16.f, 10.f}, {496.f, 168.f}, 30.f), white);
    return canvas.picture();
}

content::Picture signFacePicture() {
    Canvas canvas(512, 86);
    canvas.fill(roundedBox({0.f, 0.f}, {512.f, 86.f}, 6.f), rgb(0xD9C7A0));
    canvas.fill(roundedBox({6.f, 6.f}, {506.f, 80.f}, 4.f), rgb(0xFFF2D1));
    return canvas.picture();
}

content::Picture closeButtonPicture() {
    Canvas canvas(96, 96);
    const Point centre{48.f, 45.f};
    canvas.fill(circle(centre + Point(0.f, 4.f), 43.f), darker(alertRed, 0.3f));
    canvas.fill(circle(centre, 43.f), alertRed);
    const float arm = 15.f;
    // Subtracting or adding a plain number changes both coordinates, so this stroke runs from (33,
    // 30) to (63, 60); the other diagonal needs its signs written out.
    canvas.fill(unite(segment(centre - arm, centre + arm, 10.f),
                      segment(centre + Point(arm, -arm), centre + Point(-arm, arm), 10.f)),
                white);
    return canvas.picture();
}

content::Picture handPicture() {
    Canvas canvas(128, 128);
    const Shape index = segment({50.f, 14.f}, {50.f, 78.f}, 22.f);
    const Shape folded =
        unite(unite(segment({70.f, 58.f}, {70.f, 80.f}, 19.f), segment({87.f, 61.f}, {87.f, 82.f}, 18.f)),
              segment({101.f, 66.f}, {101.f, 84.f}, 15.f));
    const Shape palm = roundedBox({38.f, 64.f}, {110.f, 110.f}, 18.f);
    const Shape thumb = segment({46.f, 98.f}, {24.f, 76.f}, 19.f);
    // All parts become one shape, so the dark outline below runs round the whole hand and not
    // round each finger. The short lines painted later at x 61, 79 and 94 mark the fingers off
    // again.
    const Shape hand = unite(unite(index, folded), unite(palm, thumb));
    const Rgba skin = rgb(0xFFD2A8), line = rgb(0x7A4A2C);
    // The cuff comes before the hand, so the palm overlaps its upper part.
    canvas.fill(roundedBox({40.f, 104.f}, {110.f, 126.f}, 5.f), line);
    canvas.fill(roundedBox({43.f, 107.f}, {107.f, 123.f}, 3.f), buttonBlue);
    canvas.fill(grown(hand, 3.f), line);
    canvas.fill(hand, skin);
    canvas.fill(segment({61.f, 62.f}, {61.f, 86.f}, 2.5f), line);
    canvas.fill(segment({79.f, 66.f}, {79.f, 84.f}, 2.5f), line);
    canvas.fill(segment({94.f, 70.f}, {94.f, 86.f}, 2.5f), line);
    // A half-transparent gloss along the upper side of the index fingertip.
    canvas.fill(arc({50.f, 14.f}, 6.f, 4.f, 1.1f * pi, 1.9f * pi), Rgba(1.f, 1.f, 1.f, 0.5f));
    // Drawn pointing up, shown pointing down at the buttons it slides onto.
    return flippedUpsideDown(canvas.picture());
}

content::Picture cupsGamePicture() {
    Canvas canvas(512, 256);
    const Shape frame = roundedBox({0.f, 0.f}, {512.f, 256.f}, 28.f);
    canvas.fill(frame, sky(rgb(0xFF9A5C), rgb(0xF2557A)));
    bubbles(canvas);
    canvas.fill(ellipse({398.f, 240.f}, {112.f, 9.f}, 0.f), shadow, 10.f);
    // The pyramid takes 3 + 2 + 1 = 6 colours, one for each entry, in drawing order from the
    // bottom left. Adding a row means adding colours too.
    const Rgba colours[] = {rgb(0x1FC1AE), rgb(0xFFD23F), rgb(0x3B82F6),
                                 rgb(0xFFFFFF), rgb(0x9B5DE5), rgb(0x1FC1AE)};
    int next = 0;
    for (int row = 0; row < 3; ++row)
        for (int i = 0; i < 3 - row; ++i) {
            // Each row starts half a spacing further right: x 334, 398 and 462, then 366 and 430,
            // then 398. Rims are 62 wide at a spacing of 64, and cups 60 high at 62, so gaps of 2
            // remain.
            const float x = 334.f + 32.f * static_cast<float>(row) + 64.f * static_cast<float>(i);
            cup(canvas, {x, 238.f - 62.f * static_cast<float>(row)}, colours[next++]);
        }
    const Paint face = verticalGradient(40.f, white, 170.f, rgb(0xFFF1C9));
    // A width of 250 around x 148 ends at 273, or 278 with the rim, before the leftmost cup's rim
    // at 303.
    const float pixels = fittingPixels({"Bardak", "Kulesi"}, 64.f, 250.f);
    drawTitle(canvas, title("Bardak", pixels, {148.f, 66.f}), face, rgb(0x8C1D40), 5);
    drawTitle(canvas, title("Kulesi", pixels, {148.f, 134.f}), face, rgb(0x8C1D40), 5);
    playBadge(canvas, {148.f, 206.f}, rgb(0xF2557A));
    // Must come last, because it fades what is already painted; later fills would not be cut to
    // the rounded corners.
    canvas.keepInside(frame);
    return canvas.picture();
}

content::Picture marblesGamePicture() {
    Canvas canvas(512, 256);
    const Shape frame = roundedBox({0.f, 0.f}, {512.f, 256.f}, 28.f);
    canvas.fill(frame, sky(rgb(0x4338CA), rgb(0x1E3A8A)));
    bubbles(canvas);
    // The ends of three sloping straights: a to b, c to d and e to f. The pairs b, c and d, e each
    // share an x, so a half circle about their midpoint with half their distance as radius, 22 and
    // 21, meets both straights.
    const Point a{290.f, 50.f}, b{470.f, 88.f}, c{470.f, 132.f}, d{290.f, 170.f}, e{290.f, 212.f}, f{470.f, 244.f};
    const Shape track = unite(unite(unite(segment(a, b, trackWidth),
                                          arc((b + c) * 0.5f, (c.y - b.y) * 0.5f, trackWidth, -0.5f * pi, 0.5f * pi)),
                                    unite(segment(c, d, trackWidth),
                                          arc((d + e) * 0.5f, (e.y - d.y) * 0.5f, trackWidth, 0.5f * pi, 1.5f * pi))),
                              segment(e, f, trackWidth));
    rail(canvas, track);
    const float r = 14.f;
    // A quarter of the way along a to b is (335, 59.5); lifting it 21 pixels at right angles to
    // the slope puts the centre at about (339, 39).
    marble(canvas, onRail(a, b, 0.25f, r), r, rgb(0xFF4D6D));
    marble(canvas, onRail(a, b, 0.7f, r), r, rgb(0xFFD23F));
    marble(canvas, onRail(c, d, 0.45f, r), r, rgb(0x2DD4BF));
    marble(canvas, onRail(e, f, 0.8f, r), r, rgb(0xA3E635));
    const Paint face = verticalGradient(40.f, white, 170.f, rgb(0xCFE8FF));
    drawTitle(canvas, title("Bilye", 64.f, {148.f, 66.f}), face, rgb(0x111A4D), 5);
    drawTitle(canvas, title("Yolu", 64.f, {148.f, 134.f}), face, rgb(0x111A4D), 5);
    playBadge(canvas, {148.f, 206.f}, rgb(0x4338CA));
    canvas.keepInside(frame);
    return canvas.picture();
}

content::Picture fadePicture() {
    content::Picture black;
    black.width = 64;
    black.height = 64;
    black.rgba.assign(64 * 64 * 4, 0);
    // Every fourth byte from index 3 is an opacity; the colour bytes stay 0, so the picture is
    // solid black.
    for (std::size_t i = 3; i < black.rgba.size(); i += 4) black.rgba[i] = 255;
    return black;
}

content::Picture bombClockPicture() {
    Canvas canvas(256, 256);
    const Point centre{128.f, 138.f};
    canvas.fill(roundedBox({108.f, 6.f}, {148.f, 34.f}, 6.f), slate);
    canvas.fill(roundedBox({116.f, 0.f}, {140.f, 12.f}, 4.f), alertRed);
    canvas.fill(circle(centre + Point(0.f, 4.f), 114.f), shadow, 8.f);
    // The case reaches up to y 26 and so covers the foot of the neck, which ends at 34. Painted in
    // the other order, the neck would stand on top of the dial.
    canvas.fill(circle(centre, 112.f), slate);
    canvas.fill(circle(centre, 98.f), rgb(0xFFF8E7));
    for (int tick = 0; tick < 12; ++tick) {
        // Steps of 30 degrees, clockwise from three o'clock. Ticks 0, 3, 6 and 9 are the quarters,
        // longer and thicker; all end at 88 from the centre, inside the pale dial of radius 98. No
        // hands are painted.
        const float angle = static_cast<float>(tick) * pi / 6.f;
        const Point out{std::cos(angle), std::sin(angle)};
        const bool quarter = tick % 3 == 0;
        canvas.fill(segment(centre + out * (quarter ? 76.f : 82.f), centre + out * 88.f, quarter ? 7.f : 4.f), slate);
    }
    return canvas.picture();
}

}  // namespace bt::assets
