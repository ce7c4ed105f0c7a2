#pragma once
// The engine: one scene at a time, run frame by frame in a fixed order:
// (1) physics, then contact and trigger events; (2) input; (3) creation steps of new
// objects, animation and every behaviour's frame step; (4) timed routines; (5) removals;
// (6) drawing; (7) a requested scene load.
#include "engine/core/input_events.h"
#include "engine/core/trace.h"
#include "engine/core/world.h"
#include "platform/content.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace bt::phys { class PhysicsWorld; }
namespace bt::render { class Renderer; class Window; struct Frame; }
namespace bt::audio { class Mixer; }

namespace bt::engine {

class SettingsStore;
class ConfigFile;
class LocalAds;
class SceneLoadJob;

struct EngineSetup {
    std::optional<std::uint32_t> seed;
    std::string language;                 // "" = from the environment
    std::filesystem::path dataDir;        // "" = the user's data folder
    std::filesystem::path configFile;     // "" = none: every value is the built-in one
    std::filesystem::path traceFile;      // "" = no trace
    bool headless = true;
    bool autoplay = false;
};

class Engine {
public:
    explicit Engine(EngineSetup setup);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // The running engine; platform calls made with none running are no-ops.
    static Engine& current();
    static bool running();

    // A message for the player or the log, false when the engine cannot start.
    bool ok() const { return error_.empty(); }
    const std::string& error() const { return error_; }

    // Presentation backends (all optional; headless has none).
    void attach(render::Window* window, render::Renderer* renderer, audio::Mixer* mixer);

    // --- scenes ---
    void registerScene(std::string name, std::function<void()> build);
    int sceneIndex(std::string_view name) const;  // -1 when unknown
    int sceneCount() const { return static_cast<int>(scenes_.size()); }
    bool loadNow(int index);                      // replaces the scene at once (start-up, tests)
    void requestLoad(int index);                  // at the end of this frame
    std::shared_ptr<SceneLoadJob> requestAsyncLoad(int index);
    int currentScene() const { return sceneIndex_; }
    std::uint32_t sceneSerial() const { return sceneSerial_; }

    // --- the frame ---
    void runFrame(double seconds);
    double clock() const { return clock_; }
    float frameTime() const { return frameTime_; }
    std::uint64_t frameNumber() const { return frame_; }
    bool quitRequested() const { return quit_; }
    double lastPhysicsSeconds() const { return physicsSeconds_; }  // wall time of the last frame's physics step
    void requestQuit() { quit_ = true; }
    void pushInput(InputEvent event) { input_.push_back(std::move(event)); }
    bool keyHeld(std::string_view key) const;
    // Called after drawing each frame, before it is shown (screenshots).
    std::function<void()> onDrawn;
    // Draws the last frame again, unchanged (a screenshot after the run).
    void drawAgain();

    // --- services ---
    World& world() { return world_; }
    phys::PhysicsWorld& physics() { return *physics_; }
    Trace& trace() { return *trace_; }
    LocalAds& ads() { return *ads_; }
    void log(std::string_view line);
    std::optional<int> setting(std::string_view key) const;
    void setSetting(std::string_view key, int value);
    std::string config(std::string_view key, std::string_view fallback) const;
    const std::string& language() const { return language_; }
    bool headless() const { return setup_.headless; }
    bool autoplay() const { return setup_.autoplay; }
    std::uint64_t nextSeed();
    int sharedRandom(int minInclusive, int maxExclusive);

    // --- objects and components, used by the platform calls ---
    void setActive(ObjectRef ref, bool active);
    void syncBodyFromObject(ObjectRef ref);        // after a direct placement
    void refreshBodiesOf(ObjectRef ref) { refreshBodies(ref); }  // bodies follow the active state
    void playSoundOf(ObjectRef ref);
    void pauseSoundOf(ObjectRef ref);
    void stopSoundOf(ObjectRef ref);
    void setVolumeOf(ObjectRef ref, float volume);
    void pushBody(ObjectRef ref, glm::vec3 worldDelta);
    // One trace event at the current clock and frame (nothing when not tracing).
    void emit(std::string_view ev, const Trace::Event& fields);

    // Assets registered once at start-up.
    Sprite addSprite(std::string name, std::function<content::Picture()> draw);
    std::string spriteName(Sprite sprite) const;
    content::SoundClip addSound(std::string name, std::function<std::vector<float>(int)> synth);
    std::uint32_t textureFor(Sprite sprite);      // 0 without a renderer
    std::uint32_t voiceClip(content::SoundClip clip);

    // Immediate-mode drawing during onDraw.
    struct ScreenDraw { Rect rect; Sprite sprite; Colour tint; int order; };
    Colour drawTint = {1, 1, 1, 1};
    int drawOrder = 0;
    void addScreenDraw(Rect rect, Sprite sprite);
    // The object whose mesh carries the selection outline; none draws none. A handle
    // from an earlier scene reads as none, so a scene load clears it by itself.
    ObjectRef outlined;
    int screenWidth() const;
    int screenHeight() const;
    float uiScale() const;
    Rect widgetRect(ObjectRef ref) const;          // screen pixels
    ObjectRef currentCamera() const;               // the first active object with a camera
    static float snapScroll(const ScrollbarPart& bar, float position);
    void setReferenceResolution(float w, float h) { referenceW_ = w; referenceH_ = h; }
    void setLight(glm::vec3 towards) { lightDirection_ = towards; }
    void setSky(Colour c) { sky_ = c; }

private:
    // Calls step on each behaviour of the object in turn. A step may spawn or remove
    // objects, which moves or frees the object, so it is looked up again by its handle
    // before every call; it ends when the object is gone.
    template <class Step>
    void eachBehaviour(ObjectRef ref, Step step) {
        for (std::size_t i = 0;; ++i) {
            Object* o = world_.get(ref);
            if (!o || i >= o->behaviours.size()) return;
            step(*o->behaviours[i]);
        }
    }
    void stepPhysics();
    void routeInput();
    void runCreates();
    void runFrameSteps();
    void animate();
    void resumeRoutines();
    void applyRemovals();
    void draw();
    void applySceneLoad();
    static std::uint64_t userOf(ObjectRef ref) { return (std::uint64_t(ref.slot) << 32) | ref.generation; }
    void enterBody(ObjectRef ref);
    void leaveBody(ObjectRef ref);
    void refreshBodies(ObjectRef ref);
    ObjectRef objectOfBody(std::uint64_t user) const;
    void deliverContacts();
    void pointerDown(int pointer, float x, float y);
    void pointerUp(int pointer, float x, float y);
    void pointerMove(int pointer, float x, float y);
    ObjectRef widgetAt(float x, float y) const;
    ObjectRef objectAt(float x, float y) const;
    void press(int pointer, ObjectRef target, bool isWidget);
    void release(int pointer, bool clicked);
    void dragScrollbar(ObjectRef bar, float x, float y);
    int freeScriptPointer();
    int heldScriptPointer(std::string_view name, ObjectRef target);  // -1 when none
    void forgetScriptPress(int pointer, ObjectRef target);
    void setScrollFromPlayer(ObjectRef bar, float position);
    void updateSounds();
    void stopAllSounds();
    void buildFrame(render::Frame& frame);

    EngineSetup setup_;
    std::string error_;
    World world_;
    std::unique_ptr<phys::PhysicsWorld> physics_;
    std::unique_ptr<Trace> trace_;
    std::unique_ptr<SettingsStore> settings_;
    std::unique_ptr<ConfigFile> config_;
    std::unique_ptr<LocalAds> ads_;
    render::Window* window_ = nullptr;
    render::Renderer* renderer_ = nullptr;
    audio::Mixer* mixer_ = nullptr;

    struct SceneEntry { std::string name; std::function<void()> build; };
    std::vector<SceneEntry> scenes_;
    int sceneIndex_ = -1;
    std::uint32_t sceneSerial_ = 0;
    std::optional<int> pendingLoad_;
    std::shared_ptr<SceneLoadJob> asyncLoad_;

    double clock_ = 0;
    float frameTime_ = 0;
    std::uint64_t frame_ = 0;
    bool quit_ = false;
    double physicsSeconds_ = 0;

    std::vector<InputEvent> input_;
    struct Held { ObjectRef target; bool widget = false; std::uint32_t scene = 0; };
    std::map<int, Held> pointers_;               // what each pointer pressed
    int nextScriptPointer_ = 0;                  // offset of the next script press's pointer
    // Script presses by target name in pointer order, so a release by name finds its press at once.
    std::map<std::string, std::set<int>, std::less<>> scriptPresses_;
    std::map<std::string, std::uint32_t, std::less<>> keys_;  // held keys and the scene they went down in

    std::mt19937_64 sharedRandom_;
    std::uint64_t seedCounter_ = 0;
    std::string language_;

    struct SpriteEntry { std::string name; std::function<content::Picture()> draw; std::uint32_t texture = 0; bool made = false; };
    std::vector<SpriteEntry> sprites_{1};
    struct SoundEntry { std::string name; std::function<std::vector<float>(int)> synth; std::uint32_t clip = 0; bool made = false; };
    std::vector<SoundEntry> sounds_{1};
    std::vector<ScreenDraw> screenDraws_;
    std::unique_ptr<render::Frame> lastFrame_;
    float referenceW_ = 1280, referenceH_ = 720;
    glm::vec3 lightDirection_{-0.4f, -1.f, 0.3f};
    Colour sky_{0.55f, 0.7f, 0.85f, 1.f};
};

}  // namespace bt::engine
