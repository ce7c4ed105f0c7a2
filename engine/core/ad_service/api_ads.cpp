// Advertising as the game sees it: the local ad service of this run.
#include "engine/core/context/context.h"
#include "engine/core/ad_service/local_ads.h"
#include "engine/core/ad_service/local_ads.h"
#include "platform/ads.h"

namespace bt {

namespace {
// Null when this run has no ad service, so each call below tests it first.
engine::LocalAds* ads() { return engine::here().ads; }
}  // namespace

// The size and edge are not used. Without a service the handle holds id 0, which LocalAds never
// hands out because its ids start at 1, so later calls with it do nothing.
Banner createBanner(std::string_view unit, BannerSize, ScreenEdge) { return {ads() ? ads()->create(false, unit) : 0}; }
void loadBanner(Banner banner, const AdLoadRequest& request) { if (ads()) ads()->load(banner.id, request); }
void showBanner(Banner banner) { if (ads()) ads()->show(banner.id); }
Interstitial createInterstitial(std::string_view unit) { return {ads() ? ads()->create(true, unit) : 0}; }
void loadInterstitial(Interstitial ad, const AdLoadRequest& request) { if (ads()) ads()->load(ad.id, request); }
bool isInterstitialLoaded(Interstitial ad) { return ads() && ads()->isLoaded(ad.id); }
void showInterstitial(Interstitial ad) { if (ads()) ads()->show(ad.id); }

}  // namespace bt
