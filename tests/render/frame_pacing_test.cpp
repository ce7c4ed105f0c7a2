// Frames that come before the display's next refresh wait for it; frames that vsync
// already held, or that came late, do not wait at all.
#include "engine/render/frame_pacing.h"

#include <gtest/gtest.h>

#include <cmath>

namespace bt::render {
namespace {

TEST(FramePacing, RefreshPeriodFollowsTheDisplayAndAssumesSixtyWhenUnknown) {
    EXPECT_DOUBLE_EQ(refreshPeriod(60), 1.0 / 60);
    EXPECT_DOUBLE_EQ(refreshPeriod(144), 1.0 / 144);
    EXPECT_DOUBLE_EQ(refreshPeriod(0), 1.0 / 60);
    EXPECT_DOUBLE_EQ(refreshPeriod(-5), 1.0 / 60);
}

TEST(FramePacing, EarlyFramesWaitOutTheRefreshAndOthersGoOn) {
    const double period = 1.0 / 60;
    struct Case {
        const char* name;
        double elapsed, wait;
    };
    const Case cases[] = {
        {"a software frame of 5 ms", 0.005, period - 0.005},
        {"a frame at once", 0, period},
        {"a vsync'd frame a little early", period * 0.97, 0},
        {"a vsync'd frame", period, 0},
        {"a slow frame", 0.05, 0},
        {"the first frame", -1, 0},
        {"a clock gone wrong", NAN, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(frameWait(c.elapsed, period), c.wait, 1e-12);
    }
    EXPECT_EQ(frameWait(0.001, 0), 0);
}

}  // namespace
}  // namespace bt::render
