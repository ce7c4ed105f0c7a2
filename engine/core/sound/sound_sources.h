#pragma once
// Sound sources: their state lives on the object and is traced; the speaker makes it
// heard (the null one, headless or muted, makes nothing heard).
#include "engine/core/world/world.h"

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

private:
    World& world_;
    TraceLog& log_;
    AssetRegistry& assets_;
    Speaker& speaker_;
};

}  // namespace bt::engine
