// The local ad service on its own, driven by a stand-in clock and trace: what a covering
// interstitial does to presses, and what the terms of a run change.
#include "engine/core/ad_service/local_ads.h"
#include "tests/support/scratch.h"
#include "tests/support/trace_reader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace bt::testing {
namespace {

// A clock the test sets, and a trace in a scratch file of each host's own.
struct FakeHost : engine::AdHost {
    double now = 0;
    engine::Trace trace;
    std::filesystem::path file;
    FakeHost() {
        static int made = 0;
        file = scratch("local_ads_" + std::to_string(++made)) / "trace.jsonl";
        std::string error;
        EXPECT_TRUE(trace.open(file, error)) << error;
    }
    double clock() const override { return now; }
    void emit(std::string_view ev, const engine::Trace::Event& fields) override { trace.write(now, 0, ev, fields); }
    // The "op" of every traced call so far, in order.
    std::vector<std::string> ops() {
        trace.flush();
        std::vector<std::string> found;
        for (const std::string& line : readTrace(file)) found.push_back(field(line, "op"));
        return found;
    }
};

constexpr int width = 1280;
constexpr float scale = 1.f;
constexpr Rect screen{0, 0, width, 720};

// An interstitial loaded, ready and shown at the host's clock.
std::uint32_t shownInterstitial(FakeHost& host, engine::LocalAds& ads) {
    std::uint32_t id = ads.create(true, "unit/1");
    ads.load(id, {});
    host.now += 2;
    ads.show(id);
    return id;
}

TEST(LocalAds, ACoveringInterstitialTakesEveryPressAndOnlyItsCloseBoxEndsIt) {
    FakeHost host;
    engine::LocalAds ads(host, {});
    EXPECT_FALSE(ads.consumesPointer(640, 360, screen, scale)) << "nothing covers the screen yet";
    shownInterstitial(host, ads);
    // The close box is 64 px square, 16 px in from the top right corner; a fingertip's
    // square of 96 px about its centre (width - 48, 48) closes the page.
    EXPECT_TRUE(ads.consumesPointer(640, 360, screen, scale)) << "a press in the middle goes nowhere";
    EXPECT_TRUE(ads.consumesPointer(width - 97, 48, screen, scale)) << "just left of the close box's touch area";
    EXPECT_TRUE(ads.consumesPointer(width - 48, 97, screen, scale)) << "just below it";
    EXPECT_EQ(host.ops().back(), "show");
    EXPECT_TRUE(ads.consumesPointer(width - 90, 90, screen, scale)) << "beside the picture, within a fingertip";
    EXPECT_EQ(host.ops().back(), "close");
    EXPECT_FALSE(ads.consumesPointer(640, 360, screen, scale)) << "closed: presses reach the game again";
}

TEST(LocalAds, TheTermsOfTheRunDecideLoadsAndCovering) {
    struct Case {
        const char* name;
        engine::AdTerms terms;
        bool loaded;
        bool covers;
    };
    const Case cases[] = {
        {"windowed", {false, 1.5, true}, true, true},
        {"headless", {false, 1.5, false}, true, false},
        {"failing", {true, 1.5, true}, false, false},
        {"a negative delay reads as none", {false, -3, true}, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakeHost host;
        engine::LocalAds ads(host, c.terms);
        std::uint32_t id = shownInterstitial(host, ads);
        EXPECT_EQ(ads.isLoaded(id), c.loaded);
        EXPECT_EQ(ads.consumesPointer(640, 360, screen, scale), c.covers);
    }
}

TEST(LocalAds, AnEndedSceneUncoversTheScreenAndItsHandlesReadAsGone) {
    FakeHost host;
    engine::LocalAds ads(host, {});
    std::uint32_t id = shownInterstitial(host, ads);
    ads.endScene();
    EXPECT_FALSE(ads.consumesPointer(640, 360, screen, scale));
    EXPECT_FALSE(ads.isLoaded(id));
    std::size_t traced = host.ops().size();
    ads.show(id);
    EXPECT_EQ(host.ops().size(), traced) << "a call on an ended handle does nothing and records nothing";
}

}  // namespace
}  // namespace bt::testing
