// The frame builder on its own: only what is active in the scene is drawn, the outline
// goes with its object, immediate-mode drawings come last with lower orders over higher
// ones, and a fading copy stays in the frame for its seconds only.
#include "engine/core/assets/asset_registry.h"
#include "engine/core/looks/frame_builder.h"
#include "engine/core/layout/screen_layout.h"
#include "engine/render/frame.h"
#include "room_test.h"

namespace bt::testing {
namespace {

// Runs the builder on a bare world with the null screen and speaker, so the tests read the frame's
// lists instead of pixels.
class FrameBuilderTest : public RoomTest {
protected:
    ObjectRef block(const std::string& name, Colour colour, ObjectRef parent = {}) {
        engine::ObjectParts parts;
        parts.mesh = engine::MeshPart{content::Shape::Box, colour, false};
        return object(name, parts, parent);
    }
    render::Frame build() {
        render::Frame frame;
        builder.build(frame);
        return frame;
    }
    engine::NullScreen screen;
    engine::NullSpeaker speaker;
    engine::AssetRegistry assets{screen, speaker};
    engine::ScreenLayout layout{world, screen};
    // Declared last because members are initialised in order of declaration, and this one is built
    // from the layout and assets above it.
    engine::FrameBuilder builder{world, layout, assets, ads(), time};
};

TEST_F(FrameBuilderTest, OnlyWhatIsActiveInTheSceneIsDrawnAndTheOutlineGoesWithItsObject) {
    ObjectRef shown = block("shown", colours::red);
    ObjectRef hidden = object("hidden");
    block("under hidden", colours::cyan, hidden);
    // Only the parent is switched off; the child's own flag is not touched, so its absence from
    // the frame comes from the parent.
    world.get(hidden)->activeSelf = false;
    ObjectRef model = block("template", colours::grey);
    world.get(model)->isTemplate = true;
    builder.outlined = shown;
    render::Frame frame = build();
    // Three blocks exist, and the red colour below tells which one was drawn.
    ASSERT_EQ(frame.meshes.size(), 1u);
    EXPECT_EQ(frame.meshes[0].colour, glm::vec4(1, 0, 0, 1));
    EXPECT_EQ(frame.outlined.size(), 1u);
    // The outline handle is left set on purpose: build has to cope with one whose object is gone.
    world.destroy(shown);
    EXPECT_TRUE(build().outlined.empty()) << "a removed object's outline goes with it";
}

TEST_F(FrameBuilderTest, DrawStepsComeLastLowerOrdersOverHigherOnesEachFromTheDefaultTint) {
    builder.startDrawStep();
    // Tint and order apply to the draws added after them, until the next step starts.
    builder.drawTint = {1, 0, 0, 0.5f};
    builder.drawOrder = -1000;  // a fade: over everything
    builder.addScreenDraw({0, 0, 10, 10}, {});
    builder.startDrawStep();
    builder.addScreenDraw({5, 5, 10, 10}, {});
    render::Frame frame = build();
    ASSERT_EQ(frame.ui.size(), 2u);
    // Later entries are painted over earlier ones, so order 0 comes first and -1000 last, the
    // reverse of the order in which they were added.
    EXPECT_EQ(frame.ui[0].colour, glm::vec4(1)) << "the second step starts untinted, and is drawn under";
    EXPECT_EQ(frame.ui[1].colour, glm::vec4(1, 0, 0, 0.5f));
    builder.clearScreenDraws();
    EXPECT_TRUE(build().ui.empty());
}

TEST_F(FrameBuilderTest, AFadingCopyStaysForItsSecondsOnly) {
    ObjectRef pushed = block("Cube 7", colours::white);
    // Copied while the object still exists; the handle leads to nothing once it is destroyed.
    builder.addFadingCopy(pushed, 0.5f);
    world.destroy(pushed);
    // The clock is set by hand: 0.25 s of 0.5 s leaves half of white's full alpha. At exactly 0.5
    // s the copy is already gone.
    time.clock = 0.25;
    render::Frame frame = build();
    ASSERT_EQ(frame.meshes.size(), 1u) << "the copy outlives its object";
    EXPECT_NEAR(frame.meshes[0].colour.a, 0.5f, 1e-5f);
    time.clock = 0.5;
    EXPECT_TRUE(build().meshes.empty());
}

}  // namespace
}  // namespace bt::testing
