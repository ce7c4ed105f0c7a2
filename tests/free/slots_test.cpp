// Free play's building on top: the 27 slots with their heights, sides and turns, the
// one-unit move along blokneredencikacak's forward, and nothing after the 27th.
#include "scene_fixture.h"
#include "game/classic/tekraroyna.h"
#include "game/free/kuphareket.h"
#include "platform/transforms.h"

#include <cmath>

namespace bt::testing {
namespace {

using namespace content;

// Where a slot lies relative to base, before the one-unit move forward, and how its block is
// turned.
struct Expected {
    Vec3 offset;
    float yaw;  // < 0: keeps blokneredencikacak's rotation
};

// Three slots make a layer, and each layer is 0.3 higher, the height of a block: slot 27 is in the
// ninth layer, at 8 * 0.3 = 2.4. Layers alternate between side by side along z and, with yaw 90,
// along x. The step of 0.61 leaves 0.01 between blocks 0.6 wide. From the third layer on, the
// negative side is filled before the positive one.
const Expected table[27] = {
    {{0, 0, 0}, -1},         {{0, 0, 0.61f}, -1},      {{0, 0, -0.61f}, -1},
    {{0, 0.3f, 0}, 90},      {{0.61f, 0.3f, 0}, 90},   {{-0.61f, 0.3f, 0}, 90},
    {{0, 0.6f, 0}, 0},       {{0, 0.6f, -0.61f}, 0},   {{0, 0.6f, 0.61f}, 0},
    {{0, 0.9f, 0}, 90},      {{-0.61f, 0.9f, 0}, 90},  {{0.61f, 0.9f, 0}, 90},
    {{0, 1.2f, 0}, 0},       {{0, 1.2f, -0.61f}, 0},   {{0, 1.2f, 0.61f}, 0},
    {{0, 1.5f, 0}, 90},      {{-0.61f, 1.5f, 0}, 90},  {{0.61f, 1.5f, 0}, 90},
    {{0, 1.8f, 0}, 0},       {{0, 1.8f, -0.61f}, 0},   {{0, 1.8f, 0.61f}, 0},
    {{0, 2.1f, 0}, 90},      {{-0.61f, 2.1f, 0}, 90},  {{0.61f, 2.1f, 0}, 90},
    {{0, 2.4f, 0}, 0},       {{0, 2.4f, -0.61f}, 0},   {{0, 2.4f, 0.61f}, 0},
};

constexpr Vec3 base{13.40709f, 5.543375f, 4.31f};

// Calls blokolustur directly on a block, so no landing is needed to build. tahtadusme and efekt
// stay unset here.
class SlotsTest : public SceneTest {
protected:
    kuphareket* block = nullptr;
    Quat from;

    // The builder is the behaviour on "Cube", which has no body and so stays put. Both it and the
    // template name the same origin, whose rotation the test chooses.
    void build(Quat where) {
        from = where;
        tekraroyna::oyunusifirla();
        load([this] {
            ObjectRef origin = createObject("blokneredencikacak", {}, {}, from);
            ObjectRef templ = createObject("blok");
            setLocalScale(templ, {1.83f, 0.3f, 0.6f});
            addMesh(templ, Shape::Box, colours::white, true);
            addBody(templ, Body::Dynamic);
            auto& t = addBehaviour<kuphareket>(templ);
            t.blok = templ;
            t.blokneredencikacak = origin;
            makeTemplate(templ);
            ObjectRef cube = createObject("Cube", {}, {0, 20, 0});
            block = &addBehaviour<kuphareket>(cube);
            block->blok = templ;
            block->blokneredencikacak = origin;
        });
    }
    // The newest copy of the template.
    ObjectRef newest() {
        ObjectRef found;
        for (ObjectRef r : engine().world().order())
            if (object(r)->name == "blok" && !object(r)->isTemplate) found = r;
        return found;
    }
    // Largest component difference of two rotations (q and -q are the same rotation).
    static float apart(Quat a, Quat b) {
        float same = std::fmax(std::fmax(std::fabs(a.x - b.x), std::fabs(a.y - b.y)), std::fmax(std::fabs(a.z - b.z), std::fabs(a.w - b.w)));
        float flipped = std::fmax(std::fmax(std::fabs(a.x + b.x), std::fabs(a.y + b.y)), std::fmax(std::fabs(a.z + b.z), std::fabs(a.w + b.w)));
        return std::fmin(same, flipped);
    }
    static void expectNear(Vec3 a, Vec3 b) {
        EXPECT_NEAR(a.x, b.x, 1e-5f);
        EXPECT_NEAR(a.y, b.y, 1e-5f);
        EXPECT_NEAR(a.z, b.z, 1e-5f);
    }
};

TEST_F(SlotsTest, TwentySevenSlotsThenNothing) {
    build({});
    ObjectRef last;
    for (int n = 1; n <= 27; ++n) {
        SCOPED_TRACE("slot " + std::to_string(n));
        // Selected again before every build, because the check at the end of the loop needs
        // something to be cleared.
        kuphareket::x = findObject("Cube");
        block->blokolustur();
        EXPECT_EQ(tekraroyna::bloksayisi, n);
        ObjectRef made = newest();
        // last starts empty, so this also fails when the very first call builds nothing.
        ASSERT_NE(made, last) << "a new block for every slot";
        last = made;
        const Expected& e = table[n - 1];
        // The origin is not turned in this test, so its forward is plain +z. No frame runs between
        // builds, so the blocks have not begun to fall.
        expectNear(position(made), base + e.offset + Vec3{0, 0, 1});
        Quat want = e.yaw < 0 ? from : quatFromEuler({0, e.yaw, 0});
        EXPECT_LT(apart(rotation(made), want), 1e-5f);
        EXPECT_FALSE(kuphareket::x) << "no block is selected after a build";
    }
    // Slot 27 written out by hand, as a check on the table: 5.31 is base z 4.31 plus the unit
    // forward.
    expectNear(position(newest()), {13.40709f, 5.543375f + 2.4f, 5.31f + 0.61f});

    ObjectRef selected = findObject("Cube");
    kuphareket::x = selected;
    block->blokolustur();
    // The counter still goes up when there is no slot left.
    EXPECT_EQ(tekraroyna::bloksayisi, 28);
    EXPECT_EQ(newest(), last) << "the 28th builds nothing";
    EXPECT_EQ(kuphareket::x, selected) << "and leaves the selection";
}

TEST_F(SlotsTest, NewBlocksMoveAlongTheOriginsForwardAndLaterLayersTurnToTheirYaw) {
    Quat turned = quatFromEuler({0, 30, 0});
    build(turned);
    // At 30 degrees the unit move is split into 0.5 along x and about 0.87 along z.
    Vec3 forward = rotateVector(turned, {0, 0, 1});
    for (int n = 1; n <= 4; ++n) block->blokolustur();
    ObjectRef fourth = newest();
    // The fourth slot's offset is height alone, so any sideways shift from base comes from
    // forward.
    expectNear(position(fourth), base + table[3].offset + forward);
    EXPECT_LT(apart(rotation(fourth), quatFromEuler({0, 90, 0})), 1e-5f) << "yaw 90 whatever the origin's turn";

    frames(1);
    // Only x and z are compared after the frame, since the block is dynamic and may already be
    // falling.
    EXPECT_NEAR(position(fourth).x, (base + table[3].offset + forward).x, 1e-3f) << "its body stays where it was built";
    EXPECT_NEAR(position(fourth).z, (base + table[3].offset + forward).z, 1e-3f);
}

TEST_F(SlotsTest, FirstSlotKeepsTheOriginsRotation) {
    Quat tilted = quatFromEuler({0, -45, 0});
    build(tilted);
    // Slot 1 has a zero offset and no yaw of its own, so both its place and its turn come from the
    // origin alone.
    block->blokolustur();
    EXPECT_LT(apart(rotation(newest()), tilted), 1e-5f);
    expectNear(position(newest()), base + rotateVector(tilted, {0, 0, 1}));
}

}  // namespace
}  // namespace bt::testing
