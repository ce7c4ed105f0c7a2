#pragma once
// Our own advertising service: an ad "loads" after a set delay of game time (or fails,
// as the configuration says), a banner is a strip at the bottom of the screen and an
// interstitial a full-screen page with a close button. Every call is traced.
#include "engine/core/ad_service/ad_host.h"
#include "platform/ads.h"
#include "platform/types.h"

#include <string>
#include <vector>

namespace bt::render { struct Frame; }

namespace bt::engine {

// How this run's ads behave, from the configuration and the kind of run.
struct AdTerms {
    bool fail = false;        // every load fails
    double loadDelay = 1.5;   // seconds of game time from a load to ready
    bool showsPages = true;   // an interstitial covers the screen (not headless)
};

class LocalAds {
public:
    LocalAds(AdHost& host, AdTerms terms);

    std::uint32_t create(bool interstitial, std::string_view unit);
    void load(std::uint32_t id, const AdLoadRequest& request);
    bool isLoaded(std::uint32_t id) const;
    void show(std::uint32_t id);

    // Handles end with the scene that made them, and their ads are released.
    void endScene();
    std::size_t adsHeld() const { return ads_.size(); }
    // A press while an interstitial covers the screen: only its close button answers.
    // safe: the screen less its covered edges, where the close box keeps.
    bool consumesPointer(float x, float y, const Rect& safe, float scale);
    void draw(render::Frame& frame, int width, int height, const Rect& safe, float scale) const;
    static constexpr float bannerHeight = 56;  // reference pixels kept free at the bottom of menus

private:
    struct Ad {
        bool interstitial = false;
        std::string unit;
        double loadedAt = -1;  // clock time at which it is ready, -1 while not requested
        bool shown = false;
    };
    const Ad* find(std::uint32_t id) const;
    Ad* find(std::uint32_t id);
    void trace(const Ad& ad, std::string_view op, std::string_view extra = {}) const;

    AdHost& host_;
    AdTerms terms_;
    std::vector<Ad> ads_;  // this scene's ads; id = idsBefore_ + index + 1
    std::uint32_t idsBefore_ = 0;  // ids handed out in earlier scenes, never handed out again
    int covering_ = -1;    // interstitial on screen
};

}  // namespace bt::engine
