/*
 * Follows ad handles across scene loads: a handle belongs to the scene that made it, and the next
 * load ends it. Each test keeps a handle from before a load and reads it afterwards, while frames
 * moves the clock past the loading delay.
 */
#include "tests/support/engine_test.h"
#include "engine/core/ad_service/local_ads.h"
#include "platform/ads.h"

namespace bt::testing {
namespace {

TEST_F(EngineTest, InterstitialLoadsAfterTheDelayAndEndsWithItsScene) {
    load([] {});
    Interstitial ad = createInterstitial("unit/1");
    EXPECT_FALSE(isInterstitialLoaded(ad)) << "not requested yet";
    loadInterstitial(ad, AdLoadRequest{}.markTestDevice("EMULATOR"));
    // Sixty frames must stay under the 1.5 s delay and the hundred reached below must pass it,
    // which holds for a frame step from about 0.015 s to just under 0.025 s.
    frames(60);
    EXPECT_FALSE(isInterstitialLoaded(ad)) << "the default delay is 1.5 s";
    frames(40);
    EXPECT_TRUE(isInterstitialLoaded(ad));
    load([] {});
    EXPECT_FALSE(isInterstitialLoaded(ad)) << "handles end with the scene that made them";
    showInterstitial(ad);  // harmless
}

TEST_F(EngineTest, BannerRequestsAreNewForEveryMenuVisit) {
    load([] {});
    Banner first = createBanner("unit/2", BannerSize::FullWidthAdaptive, ScreenEdge::Bottom);
    load([] {});
    Banner second = createBanner("unit/2", BannerSize::FullWidthAdaptive, ScreenEdge::Bottom);
    EXPECT_NE(first.id, second.id);
}

TEST_F(EngineTest, EndedScenesReleaseTheirAdsAndOldHandlesStayDead) {
    Banner menuBanner;
    Interstitial matchAd;
    // A thousand trips create two thousand ads; the last load made an interstitial, so that one
    // alone is still held.
    for (int trip = 0; trip < 1000; ++trip) {
        load([&] { menuBanner = createBanner("unit/2", BannerSize::FullWidthAdaptive, ScreenEdge::Bottom); });
        load([&] { matchAd = createInterstitial("unit/1"); });
    }
    EXPECT_EQ(engine().ads().adsHeld(), 1u) << "only the current scene's interstitial is kept";
    loadInterstitial(matchAd, AdLoadRequest{});
    frames(100);
    EXPECT_TRUE(isInterstitialLoaded(matchAd));
    load([] {});
    EXPECT_FALSE(isInterstitialLoaded(matchAd));
    Interstitial fresh = createInterstitial("unit/1");
    EXPECT_GT(fresh.id, matchAd.id) << "ids are never handed out twice";
}

}  // namespace
}  // namespace bt::testing
