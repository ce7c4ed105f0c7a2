// What a free-play block does when it lands: only ground contacts count, only the first
// after a press takes a block away and builds one on top, and the labels speak English
// when the classic scenes do.
#include "scene_fixture.h"
#include "game/classic/tekraroyna.h"
#include "game/free/kuphareket.h"
#include "platform/widgets.h"
#include "scenes/scene_list.h"

namespace bt::testing {
namespace {

using namespace content;

// Each test starts with ground whose top is at y 0, a table whose top is at y 1, and three blocks
// hanging just above them. The counters in tekraroyna belong to no object and outlive a scene, so
// SetUp resets them before it loads this one.
class LandingTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        tekraroyna::oyunusifirla();
        load([] {
            ObjectRef ground = createObject("zemin", {}, {0, -0.5f, 0});
            setLocalScale(ground, {60, 1, 60});
            addMesh(ground, Shape::Box, colours::white);
            addBody(ground, Body::Static);
            setObjectTag(ground, "zemin");
            ObjectRef table = createObject("masa", {}, {-6, 0.5f, 0});
            setLocalScale(table, {2, 1, 2});
            addMesh(table, Shape::Box, colours::white);
            addBody(table, Body::Static);
            setObjectTag(table, "masa");

            ObjectRef origin = createObject("blokneredencikacak");
            ObjectRef landing = createObject("tahtadusme");
            addSoundSource(landing, assets::library().woodDrop);
            ObjectRef effect = createObject("efekt");
            addEffect(effect, Effect::Dust, 0.5f);
            makeTemplate(effect);
            ObjectRef templ;
            // The first call also fills templ, so the block named "blok" points to itself through
            // its blok field, and A, B and C all point to that same template.
            auto block = [&](std::string_view name, Vec3 at) {
                ObjectRef b = createObject(name, {}, at);
                if (!templ) templ = b;
                setLocalScale(b, {1.83f, 0.3f, 0.6f});
                addMesh(b, Shape::Box, colours::white, true);
                addBody(b, Body::Dynamic);
                auto& k = addBehaviour<kuphareket>(b);
                k.blok = templ;
                k.blokneredencikacak = origin;
                k.tahtadusme = landing;
                k.efekt = effect;
                return b;
            };
            block("blok", {});
            makeTemplate(templ);
            // Blocks are 0.3 high, so A starts 0.25 above the ground (0.4 - 0.15) and B 0.45 above
            // it, which makes A land first. C starts 0.25 above the table top and comes to rest
            // there.
            block("A", {0, 0.4f, 0});
            block("B", {3, 0.6f, 0});
            block("C", {-6, 1.4f, 0});
        });
    }
    // Landing sounds play on the tahtadusme object, so its lines in the trace stand for landings;
    // each comparison adds 1 or 0.
    int landings() {
        int n = 0;
        for (const auto& line : traced("sound")) n += field(line, "object") == "tahtadusme";
        return n;
    }
};

TEST_F(LandingTest, OnlyTheFirstGroundContactAfterAPressIsRebuilt) {
    // Enough for A and B to come down, but not for the rebuilt block, which starts more than 5
    // units up and would add a third sound.
    frames(30);
    EXPECT_EQ(landings(), 2) << "A and B land on the ground; C on the table makes no sound";
    auto removed = traced("remove");
    ASSERT_EQ(removed.size(), 1u);
    EXPECT_EQ(field(removed[0], "object"), "A") << "the first to land goes";
    EXPECT_TRUE(findObject("B")) << "the second stays on the ground";
    EXPECT_TRUE(findObject("C"));
    EXPECT_EQ(tekraroyna::bloksayisi, 1);

    frames(120);
    EXPECT_EQ(tekraroyna::bloksayisi, 1) << "the rebuilt block lands too, but counts for nothing";

    // The release is only queued, with no frame after it, so the checks below see what the press
    // alone did.
    pressObject("C");
    frames(1);
    releaseObject("C");
    EXPECT_EQ(tekraroyna::ikiblokdusmekontrolu, 0) << "a press opens the next recycling";
    EXPECT_EQ(kuphareket::x, findObject("C"));
}

TEST_F(LandingTest, AfterTheGameEndsNoLandingCounts) {
    // The end of a game is set up by hand. A and B still reach the ground within the 30 frames, as
    // in the test above, so the silence is not for want of contacts.
    tekraroyna::ikiblokdusmekontrolu = -100;
    setObjectTag(findObject("zemin"), "Untagged");
    frames(30);
    EXPECT_EQ(landings(), 0);
    EXPECT_TRUE(traced("remove").empty());
}

TEST_F(SceneTest, FreePlayLabelsTurnEnglishWithTheClassicLanguage) {
    // The language must be set before the scene is built. It goes back to 0 before the checks,
    // because the value is shared by all tests in the process.
    tekraroyna::dil = 1;
    load(scenes::buildFreePlay);
    frames(1);
    tekraroyna::dil = 0;
    EXPECT_EQ(widgetText(findObject("tekrarbaslat")), "Play Again");
    EXPECT_EQ(widgetText(findObject("bloklarihareketettir")), "Move the Blocks");
    EXPECT_EQ(widgetText(findObject("kamerayiyonlendir")), "Rotate Camera");
    EXPECT_EQ(widgetText(findObject("aciklama")), "Moving you want\nClick on the blocks and\nMove with the arrow keys.");
    EXPECT_EQ(widgetText(findObject("anladimbutonuText")), "Ready!");
}

TEST_F(SceneTest, FreePlayKeepsItsTurkishLabelsOtherwise) {
    tekraroyna::dil = 0;
    load(scenes::buildFreePlay);
    frames(1);
    EXPECT_EQ(widgetText(findObject("tekrarbaslat")), "Tekrar Başlat");
    EXPECT_EQ(widgetText(findObject("bloklarihareketettir")), "Blokları Hareket Ettir");
}

}  // namespace
}  // namespace bt::testing
