#pragma once
// Sound sources: their state lives on the object and is traced; the speaker makes it
// heard (the null one, headless or muted, makes nothing heard).
#include "engine/core/world/world.h"

#include <vector>

namespace bt::engine {

class AssetRegistry;
class TraceLog;
class Speaker;

class SoundSources {
public:
    // Every one must outlive the sources.
    SoundSources(World& world, TraceLog& log, AssetRegistry& assets, Speaker& speaker)
        : world_(world), log_(log), assets_(assets), speaker_(speaker) {}

    // Each does nothing for none or an object without a sound source. Play resumes a
    // paused sound and restarts any other; play, pause and volume are traced.
    void play(ObjectRef ref);
    void pause(ObjectRef ref);
    void stop(ObjectRef ref);
    void setVolume(ObjectRef ref, float volume);
    void stopAll();  // every source of the scene, untraced (a scene load, shutting down)

    // A play whose clip is made late is held: drawn() marks the plays held so far as due
    // once a frame has been drawn, and startDue(), at the start of the next frame, makes
    // their clips and starts those still playing.
    void drawn();
    void startDue();

private:
    World& world_;
    TraceLog& log_;
    AssetRegistry& assets_;
    Speaker& speaker_;
    std::vector<ObjectRef> held_, due_;
};

}  // namespace bt::engine
