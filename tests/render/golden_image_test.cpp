// The whole 3D path at once: meshes, wood, lighting, the shadow map and an interface
// rectangle, compared with a stored picture.
#include "engine/render/png.h"
#include "tests/render/offscreen.h"
#include "tests/support/scratch.h"

#include <gtest/gtest.h>
#include <glm/gtc/matrix_transform.hpp>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace bt::render {
namespace {

constexpr int width = 160, height = 90;
constexpr int smallWidth = 40, smallHeight = 23;
constexpr int tolerance = 8;  // per channel, out of 255
// Softened edges move the shrunk picture's cells along the small boxes' outlines by up
// to about 16; a missing shadow or light would move them by 60 and more.
constexpr int antialiasedTolerance = 24;
const std::string goldenPath = std::string(BT_SOURCE_DIR) + "/tests/render/golden/boxes_on_plane.ppm";

glm::mat4 place(glm::vec3 at, glm::vec3 size, float turnDegrees = 0) {
    glm::mat4 m = glm::translate(glm::mat4(1.f), at);
    // The matrices apply in reverse order of the calls: size first, then the turn, then the move.
    // Scaling after the turn would skew a box with unequal sides.
    m = glm::rotate(m, glm::radians(turnDegrees), glm::vec3(0, 1, 0));
    return glm::scale(m, size);
}

Frame boxesOnPlane() {
    Frame f;
    f.lightDirection = {0.6f, -1.f, 0.7f};
    f.meshes.push_back({Mesh::Plane, place({0, 0, 0}, {40, 1, 40}), {0.4f, 0.6f, 0.35f, 1}, false});
    f.meshes.push_back({Mesh::Box, place({0, 0.5f, 0}, {1, 1, 1}, 20), {0.85f, 0.2f, 0.15f, 1}, false});
    f.meshes.push_back({Mesh::Box, place({-1.6f, 0.15f, 0.2f}, {1.83f, 0.3f, 0.6f}, -10), {1, 1, 1, 1}, true});
    f.meshes.push_back({Mesh::Box, place({1.5f, 0.9f, 0.6f}, {0.5f, 1.8f, 0.5f}), {0.2f, 0.35f, 0.9f, 1}, false});
    f.camera.position = {1.5f, 4.5f, -4.5f};
    const glm::vec3 forward = glm::normalize(glm::vec3(0, 0.4f, 0) - f.camera.position);
    // World up crossed with forward gives the side axis. It would be zero for a camera looking
    // straight up or down, so the view has to stay slanted.
    const glm::vec3 side = glm::normalize(glm::cross(glm::vec3(0, 1, 0), forward));
    // The columns are the camera's own x, y and z axes, with +z as the viewing direction. They are
    // at right angles and of unit length, which quat_cast needs.
    f.camera.rotation = glm::quat_cast(glm::mat3(side, glm::cross(forward, side), forward));
    f.camera.fovDegrees = 55;
    UiDraw bar;
    bar.x = 8;
    bar.y = 6;
    bar.w = 60;
    bar.h = 14;
    // An alpha of 0.7 lets the scene show through, so blending is part of the comparison.
    bar.colour = {0.1f, 0.1f, 0.2f, 0.7f};
    f.ui.push_back(bar);
    return f;
}

// Box-filters the picture down to w x h; rows and columns split as evenly as whole pixels allow.
std::vector<int> shrink(const Bitmap& b, int w, int h) {
    std::vector<int> out;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // Each cell ends where the next one begins, so no pixel is skipped or counted twice.
            // For 90 rows into 23, the first cell covers rows 0 to 2 and the second 3 to 6. The
            // target must not be larger than the source, or some cells would be empty and n would
            // be 0.
            const int x0 = x * b.width / w, x1 = (x + 1) * b.width / w;
            const int y0 = y * b.height / h, y1 = (y + 1) * b.height / h;
            for (int c = 0; c < 3; ++c) {
                int sum = 0;
                for (int yy = y0; yy < y1; ++yy) {
                    for (int xx = x0; xx < x1; ++xx)
                        sum += b.rgba[static_cast<std::size_t>((yy * b.width + xx) * 4 + c)];
                }
                const int n = (x1 - x0) * (y1 - y0);
                // Adding n / 2 rounds to nearest: a sum of 30 over 16 pixels gives 38 / 16 = 2,
                // where plain division would give 1.
                out.push_back((sum + n / 2) / n);
            }
        }
    }
    return out;
}

// Writes the plain text form of PPM, one picture row per line, so a changed golden picture can be
// read in a diff.
std::string toPpm(const std::vector<int>& rgb, int w, int h) {
    std::ostringstream s;
    s << "P3\n" << w << ' ' << h << "\n255\n";
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const auto i = static_cast<std::size_t>((y * w + x) * 3);
            s << rgb[i] << ' ' << rgb[i + 1] << ' ' << rgb[i + 2] << (x + 1 < w ? "  " : "\n");
        }
    }
    return s.str();
}

bool readPpm(const std::string& path, int& w, int& h, std::vector<int>& rgb) {
    std::ifstream in(path);
    std::string magic;
    int maxValue = 0;
    // Accepts just the header toPpm writes; a comment line in the file would make the number reads
    // fail.
    if (!(in >> magic >> w >> h >> maxValue) || magic != "P3" || maxValue != 255) return false;
    rgb.resize(static_cast<std::size_t>(w * h * 3));
    for (int& v : rgb) {
        // Too few values fail the read; anything after the last expected one is ignored.
        if (!(in >> v)) return false;
    }
    return true;
}

// Compares the drawing, shrunk, with the stored picture; the drawing is kept as name.png
// and, where they differ, its shrunk form as name_actual.ppm.
void expectGolden(const Bitmap& shot, const std::filesystem::path& folder, const std::string& name,
                  int allowed = tolerance) {
    ASSERT_EQ(shot.width, width);
    ASSERT_EQ(shot.height, height);
    const std::vector<int> small = shrink(shot, smallWidth, smallHeight);
    const std::string shotPath = (folder / (name + ".png")).string();
    std::string unsaved;
    writePng(shot, shotPath, unsaved);
    int w = 0, h = 0;
    std::vector<int> golden;
    ASSERT_TRUE(readPpm(goldenPath, w, h, golden)) << "cannot read " << goldenPath
                                                    << " (BT_UPDATE_GOLDEN=1 writes it)";
    ASSERT_EQ(w, smallWidth);
    ASSERT_EQ(h, smallHeight);
    int worst = 0, off = 0;
    std::size_t worstAt = 0;
    for (std::size_t i = 0; i < golden.size(); ++i) {
        const int d = std::abs(golden[i] - small[i]);
        if (d > allowed) ++off;
        if (d > worst) {
            worst = d;
            worstAt = i / 3;
        }
    }
    const std::string actualPath = (folder / (name + "_actual.ppm")).string();
    if (off > 0) std::ofstream(actualPath) << toPpm(small, smallWidth, smallHeight);
    EXPECT_EQ(off, 0) << off << " channels differ by more than " << allowed << "; worst " << worst << " at ("
                      << worstAt % smallWidth << ", " << worstAt / smallWidth << "). Drawn: " << shotPath
                      << ", shrunk: " << actualPath;
}

TEST(GoldenImage, BoxesOnPlaneWithShadowsMatchTheStoredPicture) {
    BT_OPEN_OFFSCREEN_OR_SKIP(gl, width, height);
    const Bitmap shot = gl->draw(boxesOnPlane());
    // A rewritten picture is kept in the folder the test runs in, to be looked at; otherwise
    // the drawing goes to the test's own scratch folder, which stays only after a failure.
    const char* update = std::getenv("BT_UPDATE_GOLDEN");
    if (update && std::string(update) == "1") {
        const std::string shotPath = (std::filesystem::current_path() / "boxes_on_plane.png").string();
        std::string unsaved;
        writePng(shot, shotPath, unsaved);
        std::ofstream(goldenPath) << toPpm(shrink(shot, smallWidth, smallHeight), smallWidth, smallHeight);
        GTEST_SKIP() << "rewrote " << goldenPath << "; look at " << shotPath << " before keeping it";
    }
    expectGolden(shot, bt::testing::scratch("golden"), "boxes_on_plane");
}

// Every pass (shadow map, wood, lighting, sky, interface) draws into the antialiased
// picture as onto the screen: only edges soften, which the shrunk comparison forgives.
TEST(GoldenImage, TheAntialiasedSceneMatchesTheStoredPictureToo) {
    BT_OPEN_OFFSCREEN_OR_SKIP(gl, width, height);
    gl->renderer.useSamples(4);
    const Bitmap shot = gl->draw(boxesOnPlane());
    EXPECT_EQ(gl->renderer.takeProblems(), "");
    expectGolden(shot, bt::testing::scratch("golden-antialiased"), "boxes_on_plane_antialiased",
                 antialiasedTolerance);
}

}  // namespace
}  // namespace bt::render
