// Antialiasing: who gets it, and what it changes on screen (the 3D picture's edges) and
// what it leaves alone (the interface, the flash, the picture's size).
#include "engine/render/antialias.h"
#include "tests/render/offscreen.h"

#include <gtest/gtest.h>
#include <glm/gtc/matrix_transform.hpp>

#include <cstdlib>

namespace bt::render {
namespace {

TEST(Antialias, SoftwareRenderersGoWithoutAndGraphicsCardsGetFourSamples) {
    struct Case {
        const char* renderer;
        int automatic;
    };
    const Case cases[] = {
        {"llvmpipe (LLVM 15.0.6, 256 bits)", 0},
        {"softpipe", 0},
        {"Mesa X11 swrast", 0},
        {"ANGLE (Google, Vulkan 1.3.0 (SwiftShader Device (Subzero) (0x0000C0DE)), SwiftShader driver)", 0},
        {"Google SwiftShader", 0},
        {"Apple Software Renderer", 0},
        {"ANGLE (Microsoft, Microsoft Basic Render Driver Direct3D11 vs_5_0 ps_5_0)", 0},
        {"GDI Generic", 0},
        {"AMD Radeon RX 6600 (radeonsi, navi23, LLVM 15.0.6, DRM 3.49)", 4},
        {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", 4},
        {"ANGLE (NVIDIA, NVIDIA GeForce GTX 1060 Direct3D11 vs_5_0 ps_5_0, D3D11)", 4},
        {"Adreno (TM) 650", 4},
        {"Mali-G78", 4},
        {"Apple GPU", 4},
        {"", 4},  // a browser that tells nothing is most likely on a graphics card
    };
    for (const Case& c : cases) {
        EXPECT_EQ(samplesFor(Antialias::Automatic, c.renderer), c.automatic) << c.renderer;
        EXPECT_EQ(samplesFor(Antialias::On, c.renderer), antialiasSamples) << c.renderer;
        EXPECT_EQ(samplesFor(Antialias::Off, c.renderer), 0) << c.renderer;
    }
}

constexpr int width = 96, height = 64;

// A white square turned 30 degrees on black, as a sprite: flat colour, so every pixel
// drawn without antialiasing is wholly one or the other.
Frame turnedSquare() {
    Frame f;
    f.clearColour = {0, 0, 0, 1};
    f.camera.position = {0, 0, 2};
    f.camera.rotation = glm::angleAxis(glm::radians(180.f), glm::vec3(0, 1, 0));
    f.sprites.push_back({glm::rotate(glm::mat4(1.f), glm::radians(30.f), glm::vec3(0, 0, 1)), 0, {1, 1, 1, 1}});
    return f;
}

int inBetweenPixels(const Bitmap& b) {
    int n = 0;
    for (int y = 0; y < b.height; ++y) {
        for (int x = 0; x < b.width; ++x) {
            const int v = testing::pixel(b, x, y).r;
            n += v > 16 && v < 240;
        }
    }
    return n;
}

TEST(Antialias, EdgesBlendIntoTheBackgroundOnlyWhenOn) {
    BT_OPEN_OFFSCREEN_OR_SKIP(gl, width, height);
    EXPECT_NE(gl->window.rendererName(), "");  // what the automatic choice goes by
    const Bitmap plain = gl->draw(turnedSquare());
    EXPECT_EQ(inBetweenPixels(plain), 0);
    gl->renderer.useSamples(antialiasSamples);
    const Bitmap smooth = gl->draw(turnedSquare());
    EXPECT_EQ(gl->renderer.takeProblems(), "");
    EXPECT_GT(gl->renderer.samples(), 1);
    // The square's sides are about 120 pixels long; most pixels they cross are part-covered.
    EXPECT_GT(inBetweenPixels(smooth), 60);
    EXPECT_EQ(testing::pixel(smooth, width / 2, height / 2), glm::ivec3(255));
    EXPECT_EQ(testing::pixel(smooth, 2, 2), glm::ivec3(0));
}

TEST(Antialias, TheInterfaceAndTheFlashAreDrawnAsWithoutIt) {
    BT_OPEN_OFFSCREEN_OR_SKIP(gl, width, height);
    Frame f = turnedSquare();
    f.sprites.clear();
    f.effects.push_back({EffectKind::Explosion, glm::vec3(0, 0, 50), 0.05f});  // its flash; the fire is behind the camera
    UiDraw bar;
    bar.x = 10.4f;
    bar.y = 5.6f;
    bar.w = 50.3f;
    bar.h = 20.5f;
    bar.colour = {0.2f, 0.4f, 0.9f, 0.8f};
    f.ui.push_back(bar);
    const Bitmap plain = gl->draw(f);
    gl->renderer.useSamples(antialiasSamples);
    const Bitmap smooth = gl->draw(f);
    EXPECT_GT(testing::pixel(plain, 80, 50).r, 0) << "the flash should show";
    ASSERT_EQ(plain.rgba.size(), smooth.rgba.size());
    std::size_t differing = 0;
    for (std::size_t i = 0; i < plain.rgba.size(); ++i) differing += plain.rgba[i] != smooth.rgba[i];
    EXPECT_EQ(differing, 0u);
}

// Pixels that one picture has wholly white or black and the other the other way round.
int oppositePixels(const Bitmap& a, const Bitmap& b) {
    int n = 0;
    for (int y = 0; y < a.height; ++y) {
        for (int x = 0; x < a.width; ++x) n += std::abs(testing::pixel(a, x, y).r - testing::pixel(b, x, y).r) > 240;
    }
    return n;
}

TEST(Antialias, ThePictureFollowsTheDrawableSize) {
    BT_OPEN_OFFSCREEN_OR_SKIP(gl, width, height);
    const Bitmap plain = gl->draw(turnedSquare());
    gl->renderer.useSamples(antialiasSamples);
    // Half the size first: the square in the middle of the lower left quarter, where drawing starts.
    gl->renderer.draw(turnedSquare(), width / 2, height / 2);
    const Bitmap half = gl->window.readPixels();
    EXPECT_EQ(testing::pixel(half, width / 4, height * 3 / 4), glm::ivec3(255));
    EXPECT_EQ(testing::pixel(half, width / 4, height / 2 + 1), glm::ivec3(0));
    // Then the whole drawable again: the same picture as without antialiasing but at its edges.
    const Bitmap whole = gl->draw(turnedSquare());
    EXPECT_GT(inBetweenPixels(whole), 60);
    EXPECT_LT(oppositePixels(plain, whole), 4);
}

}  // namespace
}  // namespace bt::render
