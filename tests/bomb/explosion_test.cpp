// The bomb throws the tower apart: blocks that stood together are flung their own ways
// instead of the tower flying off as one column.
#include "tests/bomb/bomb_run.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace bt::bombtest {
namespace {

float distance(const std::vector<float>& a, const std::vector<float>& b) {
    return std::hypot(a[0] - b[0], a[1] - b[1], a[2] - b[2]);
}

TEST(Explosion, ScattersTheTower) {
    constexpr int blocks = 51;
    constexpr double before = 16.0, after = 17.3;  // the forfeit sets the bomb off at about 16.55
    std::string script = startMatch(0);
    for (double t : {before, after}) {
        for (int k = 0; k < blocks; ++k) script += at(t, "dump object \"" + std::to_string(k) + "\"");
    }
    Played r = run("explosion_scatter", script + at(after + 0.1, "quit"), "");
    ASSERT_EQ(r.status, 0) << r.errors;
    auto boom = r.first("sound", {{"object", "PatlamaSes"}, {"action", "play"}});
    ASSERT_TRUE(boom);
    ASSERT_GT(boom->t, before);
    ASSERT_LT(boom->t, after - 0.5);

    std::vector<std::vector<float>> at0, at1;
    for (int k = 0; k < blocks; ++k) {
        const auto dumps = r.all("dump", {{"object", std::to_string(k)}});
        ASSERT_EQ(dumps.size(), 2u) << k;
        at0.push_back(numbers(dumps[0]["position"]));
        at1.push_back(numbers(dumps[1]["position"]));
    }
    // Neighbours in the standing tower: side by side on a floor, and one above the other.
    std::vector<std::pair<int, int>> neighbours;
    for (int f = 0; f < blocks / 3; ++f) {
        neighbours.emplace_back(3 * f, 3 * f + 1);
        neighbours.emplace_back(3 * f + 1, 3 * f + 2);
    }
    for (int k = 0; k + 3 < blocks; ++k) neighbours.emplace_back(k, k + 3);
    int parted = 0;
    for (auto [a, b] : neighbours) parted += distance(at1[a], at1[b]) - distance(at0[a], at0[b]) > 0.5f;
    // Thrown as one column, hardly any pair parts (4 of the 82 did so).
    EXPECT_GE(parted, 12) << "of " << neighbours.size() << " neighbouring pairs, 0.75 s after the blast";
}

}  // namespace
}  // namespace bt::bombtest
