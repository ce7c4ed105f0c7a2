// A behaviour of the game run against a stand-in: a world and a clock handed in as the
// context, no engine, trace, bodies or screen. Its calls on the rooms it has act on
// them; nothing else is needed for it to play its part.
#include "engine/core/context/context.h"
#include "engine/core/world/world.h"
#include "game/bomb/puan_artisi.h"
#include "game/bomb/yeni_oyun_pc_scripti.h"
#include "platform/content.h"
#include "platform/objects.h"
#include "platform/time.h"
#include "platform/transforms.h"
#include "platform/widgets.h"

#include <gtest/gtest.h>

namespace bt::testing {
namespace {

TEST(StandIn, TheScoreRiseShowsItsPointsAndGoesAgainOnAWorldAndAClockAlone) {
    engine::World world;
    engine::FrameClock time;
    engine::Context standIn;
    standIn.world = &world;
    standIn.time = &time;
    engine::EnterContext in(standIn);

    ObjectRef yazi = content::createObject("PuanArtisiYazi", {}, {0, 2, 0});
    content::addWorldText(yazi, "", 0.3f, colours::white);
    auto& rise = content::addBehaviour<PuanArtisi>(content::createObject("PuanArtisi"));
    rise.yazi = yazi;
    rise.yukselis = {0, 1, 0};
    YeniOyunPcScripti::Skor = 10;
    rise.onCreate();

    YeniOyunPcScripti::Skor = 13;
    time.clock = 0.45;
    rise.onFrame();
    EXPECT_EQ(widgetText(yazi), "+3");
    time.clock = 0.9;
    rise.onFrame();
    EXPECT_GT(position(yazi).y, 2.5f) << "half way through it has risen most of the way";
    time.clock = 1.4;
    rise.onFrame();
    EXPECT_EQ(widgetText(yazi), "") << "gone once its time is up";
    EXPECT_EQ(position(yazi).y, 2.f) << "and back where it rises from";
    YeniOyunPcScripti::Skor = 0;
}

TEST(StandIn, AContextEnteredInsideAnotherGivesItBackWhenItEnds) {
    engine::World outerWorld, innerWorld;
    engine::Context outer, inner;
    outer.world = &outerWorld;
    inner.world = &innerWorld;
    engine::EnterContext in(outer);
    ObjectRef kept = content::createObject("kept");
    {
        engine::EnterContext nested(inner);  // a scene load inside a frame enters again
        EXPECT_FALSE(findObject("kept")) << "each world its own objects";
        content::createObject("inner");
    }
    EXPECT_EQ(findObject("kept"), kept);
    EXPECT_FALSE(findObject("inner"));
}

TEST(StandIn, WithNoContextInForceEveryCallIsANeutralNoOp) {
    EXPECT_FALSE(content::createObject("nowhere"));
    EXPECT_FALSE(findObject("nowhere"));
    EXPECT_EQ(gameClock(), 0.f);
    EXPECT_EQ(widgetText(ObjectRef{1, 1}), "");
    setWidgetText(ObjectRef{1, 1}, "ignored");
}

}  // namespace
}  // namespace bt::testing
