/*
 * Acts out adverts on the game clock: create hands out an id, load fixes the time from which the
 * ad counts as ready, and show marks it for display. Nothing fires when that time comes; isLoaded
 * and draw compare it with the clock at each call. While an interstitial covers the screen,
 * consumesPointer claims every press until the close box is hit. Ids run on across scenes while
 * endScene empties the list, so an old handle finds nothing.
 */
#include "engine/core/ad_service/local_ads.h"

#include "engine/render/frame.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace bt::engine {

namespace {
// The close box's picture keeps to the safe corner; a press anywhere in the fingertip's
// square around it (ScreenLayout::minimumTouch, 96 reference pixels here) closes the page.
struct CloseBox { float x, y, size; };
// At scale 1, with a safe area 1080 wide starting at 0, 0, the box is 64 wide at x 1000, y 16.
CloseBox closeBox(const Rect& safe, float scale) {
    float size = 64 * scale;
    return {safe.x + safe.w - size - 16 * scale, safe.y + 16 * scale, size};
}
// For that box the reach is 96 / 2 = 48 about the centre 1032, 48, so x between 984 and 1080
// answers.
bool inTouch(const CloseBox& c, float x, float y, float scale) {
    float reach = std::max(c.size, 96 * scale) / 2, cx = c.x + c.size / 2, cy = c.y + c.size / 2;
    return std::abs(x - cx) < reach && std::abs(y - cy) < reach;
}
}  // namespace

LocalAds::LocalAds(AdHost& host, AdTerms terms) : host_(host), terms_(terms) {}

const LocalAds::Ad* LocalAds::find(std::uint32_t id) const {
    // The first test also keeps the unsigned subtraction from wrapping. With 3 earlier ids and 2
    // ads held, only 4 and 5 pass, and 5 gives index 1.
    if (id <= idsBefore_ || id - idsBefore_ > ads_.size()) return nullptr;
    return &ads_[id - idsBefore_ - 1];
}

LocalAds::Ad* LocalAds::find(std::uint32_t id) { return const_cast<Ad*>(std::as_const(*this).find(id)); }

void LocalAds::trace(const Ad& ad, std::string_view op, std::string_view extra) const {
    Trace::Event e;
    e.str("kind", ad.interstitial ? "interstitial" : "banner").str("op", op).str("unit", ad.unit);
    if (!extra.empty()) e.str("devices", extra);
    host_.emit("ad", e);
}

std::uint32_t LocalAds::create(bool interstitial, std::string_view unit) {
    ads_.push_back({interstitial, std::string(unit), -1, false});
    trace(ads_.back(), "create");
    return idsBefore_ + static_cast<std::uint32_t>(ads_.size());
}

void LocalAds::load(std::uint32_t id, const AdLoadRequest& request) {
    Ad* found = find(id);
    if (!found) return;
    Ad& ad = *found;
    std::string devices;
    for (const auto& d : request.testDevices) devices += (devices.empty() ? "" : ",") + d;
    trace(ad, "load", devices);
    // A repeated load starts the wait again: at clock 10 with a delay of 1.5, the ad is ready from
    // 11.5.
    ad.loadedAt = terms_.fail ? -1 : host_.clock() + (terms_.loadDelay > 0 ? terms_.loadDelay : 0);
}

bool LocalAds::isLoaded(std::uint32_t id) const {
    const Ad* ad = find(id);
    return ad && ad->loadedAt >= 0 && host_.clock() >= ad->loadedAt;
}

void LocalAds::show(std::uint32_t id) {
    Ad* found = find(id);
    if (!found) return;
    Ad& ad = *found;
    trace(ad, "show");
    ad.shown = true;
    // An interstitial shown too early needs another show, while a banner appears by itself once
    // its time comes.
    if (ad.interstitial && isLoaded(id) && terms_.showsPages) covering_ = static_cast<int>(id - idsBefore_ - 1);
}

void LocalAds::endScene() {
    idsBefore_ += static_cast<std::uint32_t>(ads_.size());
    ads_.clear();
    // An index into the list just emptied, so it has to be reset along with it.
    covering_ = -1;
}

bool LocalAds::consumesPointer(float x, float y, const Rect& safe, float scale) {
    if (covering_ < 0) return false;
    if (inTouch(closeBox(safe, scale), x, y, scale)) {
        trace(ads_[static_cast<std::size_t>(covering_)], "close");
        covering_ = -1;
    }
    return true;
}

void LocalAds::draw(render::Frame& frame, int width, int height, const Rect& safe, float scale) const {
    using K = render::UiDraw::Kind;
    float w = static_cast<float>(width), h = static_cast<float>(height);
    for (const Ad& ad : ads_) {
        if (ad.interstitial || !ad.shown || ad.loadedAt < 0 || host_.clock() < ad.loadedAt) continue;
        // Across the whole width, its text over the safe part, up to the safe bottom edge.
        float bh = bannerHeight * scale + (h - safe.y - safe.h);
        // With h 1920, a safe area ending at 1880 and scale 1, the strip is 56 + 40 = 96 high.
        frame.ui.push_back({K::Rect, 0, h - bh, w, bh, {0.12f, 0.13f, 0.16f, 0.92f}, 0, {}, 0, {}});
        frame.ui.push_back({K::Text, safe.x, h - bh, safe.w, bannerHeight * scale, {0.85f, 0.87f, 0.9f, 1}, 0, "Reklam · Advertisement", 22 * scale, render::Align::Centre});
    }
    if (covering_ < 0) return;
    frame.ui.push_back({K::Rect, 0, 0, w, h, {0.08f, 0.09f, 0.12f, 0.97f}, 0, {}, 0, {}});
    frame.ui.push_back({K::Text, 0, h * 0.35f, w, h * 0.2f, {1, 1, 1, 1}, 0, "Reklam\nAdvertisement", 54 * scale, render::Align::Centre});
    CloseBox c = closeBox(safe, scale);
    frame.ui.push_back({K::Rect, c.x, c.y, c.size, c.size, {0.9f, 0.9f, 0.92f, 1}, 0, {}, 0, {}});
    frame.ui.push_back({K::Text, c.x, c.y, c.size, c.size, {0.1f, 0.1f, 0.12f, 1}, 0, "X", 40 * scale, render::Align::Centre});
}

}  // namespace bt::engine
