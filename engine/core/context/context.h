#pragma once
// The rooms game code works on while it runs. The engine hands its own in for each frame
// and scene load (and its driver for calls made between frames: registering scenes, a
// test's own calls); a test may hand in a stand-in that has only some rooms. The platform
// calls find what they act on here: an absent room, or no context in force at all, makes
// them no-ops that return neutral values. The context names its rooms without depending on
// them: its helpers that read one are defined with that room, so every room may use it.
#include "engine/core/clock/frame_clock.h"
#include "engine/core/io/trace.h"
#include "platform/objects.h"

#include <string_view>

namespace bt::engine {

struct Object;
class World;
class TraceLog;
class Settings;
class RunFlags;
class LocalAds;
class PhysicsBodies;
class SceneList;
class InputRouter;
class ScreenLayout;
class AssetRegistry;
class SoundSources;
class FrameBuilder;

struct Context {
    World* world = nullptr;
    const FrameClock* time = nullptr;
    TraceLog* traceLog = nullptr;
    Settings* settings = nullptr;
    RunFlags* flags = nullptr;
    LocalAds* ads = nullptr;
    PhysicsBodies* bodies = nullptr;
    SceneList* scenes = nullptr;
    InputRouter* input = nullptr;
    ScreenLayout* layout = nullptr;
    AssetRegistry* assets = nullptr;
    SoundSources* sounds = nullptr;
    FrameBuilder* frames = nullptr;
    bool* quit = nullptr;  // set to ask the run to end after this frame

    Object* object(ObjectRef r) const;  // none without a world; defined with the world
    double clock() const { return time ? time->clock : 0; }
    std::uint64_t frame() const { return time ? time->frame : 0; }
    // Traced and logged through the trace and log; nothing without it. Defined with them.
    void emit(std::string_view ev, const Trace::Event& fields) const;
    void log(std::string_view line) const;
};

// The context in force: an empty one (every room absent) while no game code is run.
const Context& here();

// Puts a context in force for its own lifetime, then restores the one before it.
class EnterContext {
public:
    explicit EnterContext(const Context& context);
    ~EnterContext();
    EnterContext(const EnterContext&) = delete;
    EnterContext& operator=(const EnterContext&) = delete;

private:
    const Context* before_;
};

}  // namespace bt::engine
