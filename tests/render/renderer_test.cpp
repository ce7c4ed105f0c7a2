// What the renderer puts on screen, read back pixel by pixel.
#include "engine/render/effects.h"
#include "engine/render/text_raster.h"
#include "tests/render/offscreen.h"

#include <gtest/gtest.h>
#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_transform.hpp>

namespace bt::render {
namespace {

// Each test builds a Frame, has the offscreen renderer draw it and judges the Bitmap that comes
// back, at chosen pixels or by comparing and counting over whole pictures.
// BT_OPEN_OFFSCREEN_OR_SKIP supplies the renderer and its target, so it has to run before anything
// is uploaded or drawn. Pictures are uploaded first because the frame refers to them by id. The
// pixel positions in the tests are worked out for the 160 by 90 size set here and must change with
// it.
constexpr int width = 160, height = 90;

using testing::pixel;

// The default tolerance absorbs rounding: half of 255 is 127.5, which may read back as 127 or 128.
// Alpha is not compared, and a wrong channel does not stop the others from being reported.
void expectNear(glm::ivec3 actual, glm::ivec3 expected, int tolerance = 2) {
    for (int c = 0; c < 3; ++c) EXPECT_NEAR(actual[c], expected[c], tolerance) << "channel " << c;
}

Frame blackFrame() {
    Frame f;
    f.clearColour = {0, 0, 0, 1};
    return f;
}

// Texture 0 means no picture, so the rect comes out in its plain colour; upload returns the same 0
// for a bitmap it refuses.
UiDraw rect(float x, float y, float w, float h, glm::vec4 colour, TextureId texture = 0) {
    UiDraw u;
    u.x = x;
    u.y = y;
    u.w = w;
    u.h = h;
    u.colour = colour;
    u.texture = texture;
    return u;
}

Bitmap solid(int w, int h, glm::u8vec4 c) {
    // The sizes are widened before they are multiplied, so the product is not computed in int. At
    // four bytes to a pixel, a 4 by 4 picture takes 64.
    Bitmap b{w, h, std::vector<std::uint8_t>(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4)};
    for (std::size_t i = 0; i < b.rgba.size(); i += 4) {
        b.rgba[i] = c.r;
        b.rgba[i + 1] = c.g;
        b.rgba[i + 2] = c.b;
        b.rgba[i + 3] = c.a;
    }
    return b;
}

TEST(Renderer, InterfaceRectsBlendInOrderInPixelsFromTheTopLeft) {
    BT_OPEN_OFFSCREEN_OR_SKIP(gl, width, height);
    Frame f = blackFrame();
    f.ui.push_back(rect(10, 5, 50, 30, {1, 0, 0, 1}));
    // The two rects share x 40 to 60 and y 20 to 35. Drawn in the other order, the opaque red
    // would hide the blue there and the pixel at (45, 25) would read pure red.
    f.ui.push_back(rect(40, 20, 50, 30, {0, 0, 1, 0.5f}));
    const Bitmap shot = gl->draw(f);
    expectNear(pixel(shot, 15, 10), {255, 0, 0});
    expectNear(pixel(shot, 45, 25), {128, 0, 128});  // half blue over red
    expectNear(pixel(shot, 80, 45), {0, 0, 128});
    expectNear(pixel(shot, 15, 60), {0, 0, 0});      // below the first rect: y grows downwards
    // This pixel is on the first rect's top row but five pixels left of its edge, so it catches a
    // lost x offset.
    expectNear(pixel(shot, 5, 5), {0, 0, 0});
}

TEST(Renderer, UploadedPicturesAreTintedAndReleasedOnesDrawNothing) {
    BT_OPEN_OFFSCREEN_OR_SKIP(gl, width, height);
    const TextureId half = gl->renderer.upload(solid(4, 4, {200, 40, 40, 128}));
    ASSERT_NE(half, 0u);
    Frame f = blackFrame();
    // The tint multiplies the picture's colour: green goes from 40 to 20 by cover alone, while
    // blue is halved once more by the 0.5 and ends at 10.
    f.ui.push_back(rect(0, 0, width, height, {1, 1, 0.5f, 1}, half));
    // Straight alpha in: 200 at half cover over black is 100.
    expectNear(pixel(gl->draw(f), 80, 45), {100, 20, 10});

    gl->renderer.release(half);
    // Releasing an id a second time must be harmless. The frame still names the id, and it must
    // then draw nothing; falling back to a plain rect would show the tint colour instead of black.
    gl->renderer.release(half);
    expectNear(pixel(gl->draw(f), 80, 45), {0, 0, 0});

    const TextureId next = gl->renderer.upload(solid(1, 1, {255, 255, 255, 255}));
    // If ids were reused, a frame still holding a released one would show somebody else's picture.
    EXPECT_NE(next, half) << "an id is never handed out twice";
    EXPECT_EQ(gl->renderer.upload(Bitmap{}), 0u);
    // A 2 by 2 picture needs 16 bytes and gets three, so it has to be refused before those bytes
    // are read as pixels.
    EXPECT_EQ(gl->renderer.upload(Bitmap{2, 2, {1, 2, 3}}), 0u) << "pixel data too short for its size";
}

// Drawn smaller than it is, a picture is read from its smaller mip levels, which must
// keep what the picture shows where it shows it (left half red, right half green here).
TEST(Renderer, APictureDrawnSmallKeepsItsColoursInPlace) {
    BT_OPEN_OFFSCREEN_OR_SKIP(gl, width, height);
    // The cases shrink by 4, by 8, and by 16 across but only 2 down. With unequal sides one
    // dimension reaches a single pixel while the other still has halvings to go, as in 128x2,
    // 64x1, 32x1.
    const struct {
        int w, h;
        float drawW, drawH;
    } cases[] = {{64, 16, 16, 4}, {64, 16, 8, 2}, {16, 64, 4, 16}, {128, 2, 8, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.w << "x" << c.h << " drawn " << c.drawW << "x" << c.drawH);
        Bitmap halves = solid(c.w, c.h, {255, 0, 0, 255});
        for (int y = 0; y < c.h; ++y) {
            for (int x = c.w / 2; x < c.w; ++x) {
                // Rows are stored one after another, four bytes to a pixel: in the 64 wide
                // picture, x 32 on row 1 starts at (64 + 32) * 4 = 384. Blue and alpha already
                // hold the right values.
                const auto i = static_cast<std::size_t>((y * c.w + x) * 4);
                halves.rgba[i] = 0;
                halves.rgba[i + 1] = 255;
            }
        }
        Frame f = blackFrame();
        f.ui.push_back(rect(20, 20, c.drawW, c.drawH, {1, 1, 1, 1}, gl->renderer.upload(halves)));
        const Bitmap shot = gl->draw(f);
        expectNear(pixel(shot, 20, 20), {255, 0, 0}, 8);
        // The last pixel drawn is one short of position plus size: a 4 by 16 drawing at 20 ends at
        // (23, 35). The wider tolerance of 8 leaves room for filtering between texels.
        expectNear(pixel(shot, 20 + static_cast<int>(c.drawW) - 1, 20 + static_cast<int>(c.drawH) - 1), {0, 255, 0}, 8);
    }
}

TEST(Renderer, ASpriteReadsUprightFromItsFront) {
    BT_OPEN_OFFSCREEN_OR_SKIP(gl, width, height);
    // Reading order is red, green, then blue, white. With four different corners a mirrored sprite
    // swaps red and green, and an upside-down one swaps red and blue.
    const Bitmap corners{2, 2, {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255}};
    Frame f = blackFrame();
    f.camera.position = {0, 0, 2};
    f.camera.rotation = glm::angleAxis(glm::pi<float>(), glm::vec3(0, 1, 0));  // looking along -z at its front
    f.sprites.push_back({glm::mat4(1.f), gl->renderer.upload(corners), {1, 1, 1, 1}});
    const Bitmap shot = gl->draw(f);
    expectNear(pixel(shot, 70, 35), {255, 0, 0}, 8);
    expectNear(pixel(shot, 90, 35), {0, 255, 0}, 8);
    expectNear(pixel(shot, 70, 55), {0, 0, 255}, 8);
    expectNear(pixel(shot, 90, 55), {255, 255, 255}, 8);
    expectNear(pixel(shot, 80, 10), {0, 0, 0});
}

// The grey floor gives the effects something to be drawn over, and its picture without effects
// serves as the baseline.
Frame sceneWith(std::vector<EffectDraw> effects) {
    Frame f;
    f.camera.position = {0, 1, -5};
    f.meshes.push_back({Mesh::Plane, glm::scale(glm::mat4(1.f), glm::vec3(20, 1, 20)), {0.5f, 0.5f, 0.5f, 1}, false});
    f.effects = std::move(effects);
    return f;
}

TEST(Renderer, EffectsShowWhileYoungAndLeaveNoTraceWhenOver) {
    BT_OPEN_OFFSCREEN_OR_SKIP(gl, width, height);
    const Bitmap empty = gl->draw(sceneWith({}));
    // The ages lie on both sides of each effect's end, and the negative one stands for an
    // explosion that has not begun.
    const struct {
        EffectKind kind;
        float age;
        bool visible;
    } cases[] = {{EffectKind::Dust, 0.1f, true},       {EffectKind::Dust, 0.85f, false},
                 {EffectKind::Explosion, 0.2f, true},  {EffectKind::Explosion, 1.5f, true},
                 {EffectKind::Explosion, 2.6f, false}, {EffectKind::Explosion, -1.f, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "kind " << int(c.kind) << " age " << c.age);
        const Bitmap shot = gl->draw(sceneWith({{c.kind, {0, 1, 0}, c.age}}));
        const auto first = gl->draw(sceneWith({{c.kind, {0, 1, 0}, c.age}}));
        // An effect may depend on its age alone. If it varied from frame to frame, the comparison
        // with the empty scene below would see a difference even for a finished effect.
        EXPECT_EQ(shot.rgba, first.rgba) << "the same age draws the same picture";
        // The comparison is byte for byte, so one changed pixel counts as visible and a finished
        // effect must not leave even that.
        EXPECT_EQ(shot.rgba != empty.rgba, c.visible);
    }
}

TEST(Renderer, ABlastWhitesOutTheSceneForAMomentButNotTheInterface) {
    BT_OPEN_OFFSCREEN_OR_SKIP(gl, width, height);
    Frame f = blackFrame();
    f.ui.push_back(rect(0, 0, 20, 20, {0, 0, 1, 1}, 0));
    f.effects.push_back({EffectKind::Explosion, {0, -50, 0}, 0.01f});  // far below the view: only its flash shows
    const Bitmap flash = gl->draw(f);
    EXPECT_GT(pixel(flash, width - 10, height / 2).r, 180) << "the scene whited out";
    // The age is set to exactly flashSeconds, so the flash must already be over at its limit and
    // not just past it.
    f.effects.back().age = flashSeconds;
    EXPECT_LT(pixel(gl->draw(f), width - 10, height / 2).r, 10) << "gone once the flash is over";
}

// Some programs are only built on the first frame that needs them or in the frames after
// the first; a first frame with every kind of drawing must already show all of it.
TEST(Renderer, TheFirstFrameShowsEveryKindOfDrawingAsLaterFramesDo) {
    const auto frame = [](bool everything) {
        Frame f = sceneWith({});
        if (!everything) return f;
        const auto at = [](glm::vec3 p) { return glm::scale(glm::translate(glm::mat4(1.f), p), glm::vec3(0.8f)); };
        f.meshes.push_back({Mesh::Cylinder, at({-1.2f, 0.4f, 0}), {0.9f, 0.2f, 0.1f, 1}, false});
        f.meshes.push_back({Mesh::Sphere, at({0, 0.4f, 0}), {1, 1, 1, 1}, true});
        f.meshes.push_back({Mesh::Box, at({1.2f, 0.4f, 0}), {0.2f, 0.3f, 0.9f, 1}, false});
        // The outline is given a copy of the last mesh, so the box must stay the last one pushed
        // for the outline to fit it.
        f.outlined.push_back(f.meshes.back());
        f.effects.push_back({EffectKind::Dust, {0, 0.2f, -1}, 0.1f});
        return f;
    };
    BT_OPEN_OFFSCREEN_OR_SKIP(gl, width, height);
    const Bitmap first = gl->draw(frame(true));
    // These floor-only frames give programs that are built later time to be ready before the full
    // picture is drawn again.
    for (int i = 0; i < 8; ++i) gl->draw(frame(false));
    EXPECT_EQ(first.rgba, gl->draw(frame(true)).rgba);
    // Without this check the equality above would also hold if both full frames had shown nothing
    // but the floor.
    EXPECT_NE(first.rgba, gl->draw(frame(false)).rgba);
    EXPECT_EQ(gl->renderer.takeProblems(), "");
}

TEST(Renderer, AMirroredMeshStillShowsItsOutside) {
    BT_OPEN_OFFSCREEN_OR_SKIP(gl, width, height);
    // A negative scale on one axis reverses the winding of the triangles, so culling that ignored
    // it would show the inside. The scale applies in the box's own axes, before the turn; a box is
    // symmetric there, so both pictures should match.
    const auto boxScaled = [](glm::vec3 scale) {
        Frame f = blackFrame();
        f.camera.position = {1.5f, 1.5f, -3};
        f.camera.rotation = glm::quatLookAtLH(glm::normalize(-f.camera.position), glm::vec3(0, 1, 0));
        const glm::mat4 turned = glm::rotate(glm::mat4(1.f), 0.5f, glm::vec3(0, 1, 0));
        f.meshes.push_back({Mesh::Box, glm::scale(turned, scale), {0.8f, 0.6f, 0.3f, 1}, false});
        // An ordinary box out of sight, drawn after it in every pass.
        f.meshes.push_back({Mesh::Box, glm::translate(glm::mat4(1.f), glm::vec3(0, -20, 0)), {1, 1, 1, 1}, false});
        return f;
    };
    const Bitmap plain = gl->draw(boxScaled({1, 1, 1}));
    const Bitmap mirrored = gl->draw(boxScaled({-1, 1, 1}));
    int differing = 0, lit = 0;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const glm::ivec3 d = glm::abs(pixel(plain, x, y) - pixel(mirrored, x, y));
            // The three channel differences are summed: 4, 4 and 4 make 12 and pass, while 5, 4
            // and 4 count as one differing pixel.
            differing += d.r + d.g + d.b > 12;
            lit += pixel(plain, x, y).r > 0;
        }
    }
    EXPECT_GT(lit, 500);
    // Up to about two percent may differ, which leaves room for edge pixels: with 1000 lit pixels
    // the limit is 20, so 19 still pass.
    EXPECT_LT(differing, lit / 50) << "a mirrored box looks like the box itself";
}

TEST(Renderer, TextIsPlacedInItsRectAndShrunkToFit) {
    TextRaster raster;
    std::string message;
    if (!raster.open(message)) GTEST_SKIP() << "no font: " << message;
    BT_OPEN_OFFSCREEN_OR_SKIP(gl, width, height);
    // The renderer is handed the raster's address, so the raster has to live as long as texts are
    // being drawn.
    gl->renderer.setTextRaster(&raster);
    Frame f = blackFrame();
    UiDraw text = rect(50, 35, 60, 20, {1, 1, 1, 1});
    text.kind = UiDraw::Kind::Text;
    text.text = "Sıra Sizde, çok güzel";  // far wider than 60 pixels at this size
    text.fontPixels = 30;
    f.ui.push_back(text);
    const Bitmap shot = gl->draw(f);
    int inside = 0, outside = 0;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const bool ink = pixel(shot, x, y).r > 40;
            // The rect is half open: its last column is 109 and its last row 54.
            const bool inRect = x >= 50 && x < 110 && y >= 35 && y < 55;
            (inRect ? inside : outside) += ink;
        }
    }
    // A text shrunk away to nothing would also leave no ink outside, so some must be found inside.
    EXPECT_GT(inside, 40);
    EXPECT_EQ(outside, 0);
}

// A text printed on something in the world is part of it: it reads from its front, and
// what stands between it and the camera hides it.
TEST(Renderer, APrintedTextIsHiddenByWhatStandsInFront) {
    TextRaster raster;
    std::string message;
    if (!raster.open(message)) GTEST_SKIP() << "no font: " << message;
    BT_OPEN_OFFSCREEN_OR_SKIP(gl, width, height);
    gl->renderer.setTextRaster(&raster);
    // The threshold is high enough for white text to count and the dark box to stay out of the
    // count.
    const auto inked = [](const Bitmap& b) {
        int n = 0;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) n += pixel(b, x, y).r > 128;
        return n;
    };
    Frame f = blackFrame();
    f.camera.position = {0, 0, 2};
    f.camera.rotation = glm::angleAxis(glm::pi<float>(), glm::vec3(0, 1, 0));  // looking along -z at its front
    f.surfaceTexts.push_back({glm::mat4(1.f), "Sıra Sizde", 0.3f, {1, 1, 1, 1}});
    EXPECT_GT(inked(gl->draw(f)), 100) << "the text shows";
    // A dark box between the text and the camera.
    f.meshes.push_back({Mesh::Box, glm::scale(glm::translate(glm::mat4(1.f), {0, 0, 1}), glm::vec3(3, 1, 0.1f)),
                        {0.05f, 0.05f, 0.05f, 1}, false});
    // The text is still in the frame, so only depth can remove it. At half the text's distance
    // from the camera, the box covers about twice its own size at the text's depth.
    EXPECT_EQ(inked(gl->draw(f)), 0) << "the box hides it";
}

}  // namespace
}  // namespace bt::render
