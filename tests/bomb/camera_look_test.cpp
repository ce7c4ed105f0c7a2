// The camera rig turning toward a pushed block: it never whips back and forth within a
// push, whether the block starts beside the rig's axis (a side block) or on it (a middle
// block, whose direction from the rig is no direction at all until it has slid out).
#include "tests/bomb/bomb_run.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iostream>
#include <string>
#include <vector>

namespace bt::bombtest {
namespace {

// Where the rig's forward axis points about the vertical, in degrees.
double headingOf(const Event& dump) {
    auto q = numbers(dump["rotation"]);
    double x = q[0], y = q[1], z = q[2], w = q[3];
    // The forward axis (0, 0, 1) turned by the rotation, on the ground plane.
    double fx = 2 * (x * z + w * y), fz = 1 - 2 * (x * x + y * y);
    return std::atan2(fx, fz) * 180 / M_PI;
}

struct Steadiness {
    double fastest = 0;   // degrees a second, over one frame
    double reversal = 0;  // the largest swing that undoes an earlier swing, degrees
};

Steadiness measure(const std::vector<Event>& dumps) {
    Steadiness s;
    double run = 0, previousRun = 0;
    for (std::size_t k = 1; k < dumps.size(); ++k) {
        double turn = std::remainder(headingOf(dumps[k]) - headingOf(dumps[k - 1]), 360.0);
        s.fastest = std::max(s.fastest, std::fabs(turn) / (dumps[k].t - dumps[k - 1].t));
        if (turn == 0) continue;
        if (run != 0 && (turn > 0) != (run > 0)) {
            previousRun = run;
            run = 0;
        }
        run += turn;
        if (previousRun != 0) s.reversal = std::max(s.reversal, std::fabs(run));
    }
    return s;
}

std::string everyFrame(double from, double to) {
    std::string s;
    for (double t = from; t < to; t += frame) s += at(t, "dump object \"Kamera\"");
    return s;
}

TEST(CameraLook, NoReversalWithinAPush) {
    struct Case {
        const char* what;
        const char* block;
        double from, to;  // the dumped stretch of the match, seconds of its clock
    } cases[] = {
        {"player pushes the middle block", "25", 1.1, 4.0},
        {"player pushes a side block", "24", 1.1, 4.0},
        {"player pushes a low middle block", "4", 1.1, 4.0},
        // After the player's middle block the computer draws at once, looks at its
        // block from 2 s and pushes it from 5 s after that.
        {"computer pushes its block", "25", 4.0, 11.5},
    };
    for (const Case& c : cases) {
        std::string script = startMatch(1) + pushBlock(1.2, 4.0, c.block);
        double start = 0.45;  // the match scene is loaded about this late
        script += everyFrame(start + c.from, start + c.to) + at(start + c.to + 0.1, "quit");
        Played r = run(std::string("camera_look_") + c.block + "_" + std::to_string(int(c.from)), script, "");
        ASSERT_EQ(r.status, 0) << r.errors;
        auto dumps = r.all("dump", {{"object", "Kamera"}});
        ASSERT_GT(dumps.size(), 100u) << c.what;
        Steadiness s = measure(dumps);
        std::cout << c.what << ": fastest turn " << s.fastest << " deg/s, largest reversal " << s.reversal << " deg\n";
        EXPECT_LE(s.reversal, 30) << c.what;
    }
}

}  // namespace
}  // namespace bt::bombtest
