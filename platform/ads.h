#pragma once
// The advertising service: banners and full-screen interstitials for ad units, loaded
// with requests that mark the developers' test devices. Handles end with the scene
// that made them; operations on an ended handle do nothing.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace bt {

struct AdLoadRequest {
    std::vector<std::string> testDevices;
    AdLoadRequest& markTestDevice(std::string_view device) { testDevices.emplace_back(device); return *this; }
};

enum class BannerSize { FullWidthAdaptive };
enum class ScreenEdge { Bottom, Top };

struct Banner { std::uint32_t id = 0; };
struct Interstitial { std::uint32_t id = 0; };

Banner createBanner(std::string_view unit, BannerSize size, ScreenEdge edge);
void loadBanner(Banner banner, const AdLoadRequest& request);
void showBanner(Banner banner);

Interstitial createInterstitial(std::string_view unit);
void loadInterstitial(Interstitial ad, const AdLoadRequest& request);
bool isInterstitialLoaded(Interstitial ad);  // false for an ended or never-created handle
void showInterstitial(Interstitial ad);

}  // namespace bt
