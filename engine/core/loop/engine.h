#pragma once
// Engine: runs the object world of the scene in play, frame by frame in a fixed order.
//
// The order: (1) physics, then contact and trigger events; (2) input; (3) creation steps
// of new objects, animation and every behaviour's frame step; (4) timed routines;
// (5) removals; (6) drawing; (7) a requested scene load. Before (1) the speaker starts the
// voices whose sounds are made late (without threads, so that no first frame waits on
// them); nothing of the game sees that step. Everything else has a room of
// its own, owned here and reached through it: the trace and log, the settings and
// configuration, the run's flags and seeds, the ads, the scene list, the input router,
// the screen layout, the physics bodies, the asset registry, the sound sources and the
// frame builder, with the screen and speaker they present through. Game code reaches them as
// the context (context.h) the engine puts in force while it runs that code.
#include "engine/core/assets/asset_registry.h"
#include "engine/core/devices/backends.h"
#include "engine/core/context/context.h"
#include "engine/core/looks/frame_builder.h"
#include "engine/core/clock/frame_clock.h"
#include "engine/core/input/input_events.h"
#include "engine/core/input/input_router.h"
#include "engine/core/ad_service/local_ads.h"
#include "engine/core/bodies/physics_bodies.h"
#include "engine/core/services/run_flags.h"
#include "engine/core/scene_list/scene_list.h"
#include "engine/core/layout/screen_layout.h"
#include "engine/core/services/settings.h"
#include "engine/core/io/settings_disk.h"
#include "engine/core/sound/sound_sources.h"
#include "engine/core/io/trace.h"
#include "engine/core/services/trace_log.h"
#include "engine/core/world/world.h"
#include "platform/content.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace bt::engine {

struct EngineSetup {
    std::optional<std::uint32_t> seed;
    std::string language;                 // "" = from the environment
    std::filesystem::path dataDir;        // "" = the user's data folder
    std::filesystem::path configFile;     // "" = none: every value is the built-in one
    std::filesystem::path traceFile;      // "" = no trace
    bool headless = true;
    bool autoplay = false;
    bool autoplaySecondSeat = false;      // the bot plays seat 2 of a two-player match too
    RunFlags::LinkOpener openLink;        // none: no link is opened
    RunFlags::ProcessEnd endProcess = nullptr;  // none: the process exits
    // These must outlive the engine.
    SettingsDisk* settingsDisk = nullptr;  // none: the file system keeps the settings
    Screen* screen = nullptr;    // none: nothing is drawn (headless)
    Speaker* speaker = nullptr;  // none: nothing is heard (headless or muted)
};

class Engine {
public:
    explicit Engine(EngineSetup setup);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // A message for the player or the log, false when the engine cannot start.
    bool ok() const { return error_.empty(); }
    const std::string& error() const { return error_; }

    // Replaces the scene at once (start-up, tests; the frame loop for a requested load).
    // False, with a log line, for an index outside the list.
    bool loadNow(int index);

    // --- the frame ---
    void runFrame(double seconds);
    double clock() const { return time_.clock; }
    float frameTime() const { return time_.frameTime; }
    std::uint64_t frameNumber() const { return time_.frame; }
    bool quitRequested() const { return quit_; }
    void requestQuit() { quit_ = true; }
    // The rooms handed to game code: in force through each frame and scene load; a driver
    // puts it in force itself (EnterContext) for game code it calls between frames.
    const Context& context() const { return context_; }
    // Called after drawing each frame, before it is shown (screenshots).
    std::function<void()> onDrawn;
    // Draws the last frame again, unchanged (a screenshot after the run).
    void drawAgain();

    // --- the object world ---
    World& world() { return world_; }

    // --- the rooms ---
    TraceLog& traceLog() { return log_; }
    Settings& settings() { return settings_; }
    RunFlags& flags() { return flags_; }
    LocalAds& ads() { return ads_; }
    SceneList& scenes() { return scenes_; }
    const SceneList& scenes() const { return scenes_; }
    InputRouter& input() { return input_; }
    ScreenLayout& layout() { return layout_; }
    AssetRegistry& assets() { return assets_; }
    SoundSources& sounds() { return sounds_; }
    PhysicsBodies& bodies() { return bodies_; }
    FrameBuilder& frames() { return frames_; }

private:
    void runCreates();
    void runFrameSteps();
    void animate();
    void resumeRoutines();
    void applyRemovals();
    void draw();
    void applySceneLoad();
    ObjectRef objectAt(float x, float y) const;  // the object seen at a screen point

    void emit(std::string_view ev, const Trace::Event& fields) { log_.emit(ev, fields); }

    FrameClock time_;
    LocalDisk localDisk_;
    TraceLog log_;
    Settings settings_;
    RunFlags flags_;
    LocalAds ads_;
    std::string error_;
    World world_;
    PhysicsBodies bodies_{world_};
    NullScreen nullScreen_;
    NullSpeaker nullSpeaker_;
    Screen& screen_;
    Speaker& speaker_;
    bool quit_ = false;

    SceneList scenes_{log_};
    AssetRegistry assets_{screen_, speaker_};
    ScreenLayout layout_{world_, screen_};
    InputRouter input_{world_, log_, ads_, layout_, scenes_};
    SoundSources sounds_{world_, log_, assets_, speaker_};
    FrameBuilder frames_{world_, layout_, assets_, ads_, time_};
    const Context context_{&world_, &time_, &log_, &settings_, &flags_, &ads_, &bodies_, &scenes_, &input_, &layout_,
                           &assets_, &sounds_, &frames_, &quit_};
};

}  // namespace bt::engine
