// The selection outline: a band in the outline colour around the mesh's silhouette, a
// few pixels wide, shown through whatever stands in front, and the mesh itself untouched.
#include "engine/render/outline.h"
#include "tests/render/offscreen.h"

#include <gtest/gtest.h>
#include <glm/gtc/matrix_transform.hpp>

namespace bt::render {
namespace {

constexpr int width = 160, height = 90;

using testing::pixel;

MeshDraw box(glm::vec3 at, glm::vec3 size, glm::vec4 colour) {
    return {Mesh::Box, glm::scale(glm::translate(glm::mat4(1.f), at), size), colour, false};
}

// The first pixel along the row from x, going right, where the two pictures differ.
int firstDifference(const Bitmap& a, const Bitmap& b, int x, int y) {
    for (; x < width; ++x)
        if (pixel(a, x, y) != pixel(b, x, y)) return x;
    return -1;
}

TEST(SelectionOutline, RingsTheSilhouetteAndLeavesTheMeshAlone) {
    BT_OPEN_OFFSCREEN_OR_SKIP(gl, width, height);
    Frame plain;
    plain.clearColour = {0, 0, 0, 1};
    plain.meshes.push_back(box({0, 1, 0}, {1, 1, 1}, {0.5f, 0.5f, 0.5f, 1}));
    // A block in front hides the lower part of the chosen one.
    plain.meshes.push_back(box({0, 0.4f, -1.5f}, {2, 0.5f, 0.3f}, {0.2f, 0.3f, 0.9f, 1}));
    Frame outlined = plain;
    outlined.outlined.push_back(plain.meshes[0]);

    const Bitmap before = gl->draw(plain);
    const Bitmap after = gl->draw(outlined);
    const int cx = width / 2, cy = height / 2;
    EXPECT_EQ(pixel(after, cx, cy), pixel(before, cx, cy)) << "the mesh keeps its own colour";

    const int edge = firstDifference(before, after, cx, cy);
    ASSERT_GT(edge, cx) << "a band beside the mesh";
    const glm::ivec3 band = pixel(after, edge + 1, cy);
    EXPECT_NEAR(band.r, 255 * OutlinePass::colour.r, 3);
    EXPECT_NEAR(band.g, 255 * OutlinePass::colour.g, 3);
    EXPECT_NEAR(band.b, 255 * OutlinePass::colour.b, 3);
    int bandWidth = 0;
    while (edge + bandWidth < width && pixel(after, edge + bandWidth, cy) != pixel(before, edge + bandWidth, cy)) ++bandWidth;
    EXPECT_GE(bandWidth, 2);
    EXPECT_LE(bandWidth, 5);
    EXPECT_EQ(pixel(after, 5, 5), pixel(before, 5, 5)) << "far from the mesh nothing changes";

    // Down the middle column: the band also crosses the block in front, where the chosen
    // mesh's bottom edge lies hidden.
    int crossings = 0;
    for (int y = cy; y < height; ++y)
        if (pixel(after, cx, y) != pixel(before, cx, y)) ++crossings;
    EXPECT_GE(crossings, 2) << "the hidden edge is outlined too";
}

TEST(SelectionOutline, NothingOutlinedDrawsTheSameFrame) {
    BT_OPEN_OFFSCREEN_OR_SKIP(gl, width, height);
    Frame f;
    f.meshes.push_back(box({0, 1, 0}, {1, 1, 1}, {1, 1, 1, 1}));
    const Bitmap once = gl->draw(f);
    EXPECT_EQ(gl->draw(f).rgba, once.rgba);
    f.outlined.push_back(f.meshes[0]);
    gl->draw(f);
    f.outlined.clear();
    EXPECT_EQ(gl->draw(f).rgba, once.rgba) << "no outline is left behind once it is cleared";
}

}  // namespace
}  // namespace bt::render
