#pragma once
// Turns the scene into one render frame: meshes, sprites, effects, widgets, the key
// hints, the immediate-mode drawings of this frame's draw steps, and the ads on top.
#include "engine/core/clock/frame_clock.h"
#include "engine/core/world/world.h"

#include <glm/vec3.hpp>

#include <vector>

#include "engine/render/frame.h"

namespace bt::engine {

class AssetRegistry;
class LocalAds;
class ScreenLayout;

class FrameBuilder {
public:
    // Every one must outlive the builder.
    FrameBuilder(const World& world, const ScreenLayout& layout, AssetRegistry& assets, const LocalAds& ads, const FrameClock& time)
        : world_(world), layout_(layout), assets_(assets), ads_(ads), time_(time) {}

    // Immediate-mode drawing: a draw step starts from the default tint and order, so one
    // fade never tints the next; lower orders draw over higher ones.
    Colour drawTint = {1, 1, 1, 1};
    int drawOrder = 0;
    void startDrawStep() { drawTint = {1, 1, 1, 1}; drawOrder = 0; }
    void addScreenDraw(Rect rect, Sprite sprite) { screenDraws_.push_back({rect, sprite, drawTint, drawOrder}); }
    void clearScreenDraws() { screenDraws_.clear(); }

    // A copy of the object's mesh as it looks now, fading out over seconds; display only.
    void addFadingCopy(ObjectRef object, float seconds);
    // A new scene shows nothing of the last one.
    void clearFadingCopies() { fading_.clear(); }

    // The object whose mesh carries the selection outline; none draws none. A handle
    // from an earlier scene reads as none, so a scene load clears it by itself.
    ObjectRef outlined;
    // Whether the hold buttons' keys are named in the corner: once the keyboard was used.
    bool keyHints = false;
    void setLight(glm::vec3 towards) { lightDirection_ = towards; }
    void setSky(Colour c) { sky_ = c; }

    void build(render::Frame& frame);

private:
    struct ScreenDraw { Rect rect; Sprite sprite; Colour tint; int order; };
    const World& world_;
    const ScreenLayout& layout_;
    AssetRegistry& assets_;
    const LocalAds& ads_;
    const FrameClock& time_;
    std::vector<ScreenDraw> screenDraws_;
    struct FadingCopy { render::MeshDraw mesh; double from; float seconds; };
    std::vector<FadingCopy> fading_;
    glm::vec3 lightDirection_{-0.4f, -1.f, 0.3f};
    Colour sky_{0.55f, 0.7f, 0.85f, 1.f};
};

}  // namespace bt::engine
