/*
 * Drives scenes and frames and holds the services behaviours reach through the current engine.
 * runFrame advances one clamped clock, shared by animation, routines, effects and trace events,
 * then calls the step methods in a fixed order. Work that would pull objects out from under a
 * running step is put off: removals are marked and taken in one place, and requestLoad leaves an
 * index for the end of the frame. Loading a scene swaps the physics world and raises the scene
 * serial, so keys held since the earlier scene read as released.
 */
#include "engine/core/engine.h"

#include "engine/core/behaviour_access.h"
#include "engine/core/config_file.h"
#include "engine/core/local_ads.h"
#include "engine/core/scene_load.h"
#include "engine/core/settings_store.h"
#include "engine/physics/physics_world.h"
#include "engine/render/frame.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace bt::engine {

namespace {
// Set early in the constructor and cleared last in the destructor. current() dereferences it
// unchecked, so it needs a living engine; running() tells whether there is one.
Engine* currentEngine = nullptr;
constexpr double maxFrameSeconds = 0.1;  // a stall never teleports a block or skips a timed step

// Takes the first two bytes of the first usable variable, so "de_DE.UTF-8" gives "de". Unset,
// one-byte, "C" and "POSIX" values fall through to the next name.
std::string languageFromEnvironment() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG", "LANGUAGE"}) {
        const char* v = std::getenv(name);
        if (v && std::strlen(v) >= 2 && std::string_view(v) != "C" && std::string_view(v) != "POSIX")
            return {v, 2};
    }
    return "en";
}
}  // namespace

Engine& Engine::current() { return *currentEngine; }
bool Engine::running() { return currentEngine != nullptr; }

Engine::Engine(EngineSetup setup) : setup_(std::move(setup)), physics_(std::make_unique<phys::PhysicsWorld>()) {
    currentEngine = this;
    // Made even without a trace file, because log() goes through emit(), which asks this object
    // whether it is open. It must exist before the settings notes are logged below.
    trace_ = std::make_unique<Trace>();
    if (!setup_.traceFile.empty()) {
        std::string err;
        if (!trace_->open(setup_.traceFile, err)) error_ = err;
    }
    language_ = setup_.language.empty() ? languageFromEnvironment() : setup_.language;
    // The seed is optional rather than zero-means-none: a given 0 is a fixed seed like any other.
    std::uint64_t seed = setup_.seed ? *setup_.seed
                                     : static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    sharedRandom_.seed(seed);

    std::vector<std::string> notes;
    auto dir = setup_.dataDir.empty() ? SettingsStore::defaultDir() : setup_.dataDir;
    settings_ = std::make_unique<SettingsStore>(SettingsStore::open(dir, notes));
    for (auto& n : notes) log(n);

    if (!setup_.configFile.empty()) {
        std::string err;
        auto cfg = ConfigFile::load(setup_.configFile, err);
        if (cfg) config_ = std::make_unique<ConfigFile>(std::move(*cfg));
        else error_ = err;
    }
    ads_ = std::make_unique<LocalAds>(*this);
}

Engine::~Engine() {
    stopAllSounds();
    world_.clear();
    ads_.reset();
    physics_.reset();
    trace_->close();
    // Cleared last, so code run by the teardown steps above still finds an engine.
    currentEngine = nullptr;
}

void Engine::attach(render::Window* window, render::Renderer* renderer, audio::Mixer* mixer) {
    window_ = window;
    renderer_ = renderer;
    mixer_ = mixer;
}

void Engine::emit(std::string_view ev, const Trace::Event& fields) {
    if (trace_->isOpen()) trace_->write(clock_, frame_, ev, fields);
}


void Engine::log(std::string_view line) {
    emit("log", Trace::Event().str("line", line));
    // The explicit length is needed because a string_view need not end in a zero byte.
    std::fprintf(stderr, "blocktower: %.*s\n", static_cast<int>(line.size()), line.data());
}

std::optional<int> Engine::setting(std::string_view key) const { return settings_->get(key); }

void Engine::setSetting(std::string_view key, int value) {
    if (!settings_->set(key, value))
        log("settings: could not write \"" + std::string(key) + "\" to disk (" + settings_->writeError() + "); kept for this run");
    emit("setting", Trace::Event().str("key", key).integer("value", value));
}

std::string Engine::config(std::string_view key, std::string_view fallback) const {
    return config_ ? config_->get(key, fallback) : std::string(fallback);
}

// A fixed seed makes the results repeat from run to run: seed 0 gives 1, 2, 3 on successive calls.
// Without one, the counter keeps two calls on the same clock reading apart.
std::uint64_t Engine::nextSeed() {
    if (setup_.seed) return *setup_.seed * 0x9E3779B97F4A7C15ull + ++seedCounter_;
    return static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()) + ++seedCounter_;
}

// The upper bound is excluded: (0, 4) gives 0 to 3. An empty or reversed range returns the minimum
// without advancing the generator.
int Engine::sharedRandom(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    std::uniform_int_distribution<int> d(minInclusive, maxExclusive - 1);
    return d(sharedRandom_);
}

// --- scenes ---

void Engine::registerScene(std::string name, std::function<void()> build) {
    scenes_.push_back({std::move(name), std::move(build)});
}

int Engine::sceneIndex(std::string_view name) const {
    for (std::size_t i = 0; i < scenes_.size(); ++i)
        if (scenes_[i].name == name) return static_cast<int>(i);
    return -1;
}

// A bad index returns before anything is touched, so the running scene stays as it is.
bool Engine::loadNow(int index) {
    if (index < 0 || index >= sceneCount()) {
        log("scene " + std::to_string(index) + " does not exist");
        return false;
    }
    stopAllSounds();
    world_.clear();
    physics_ = std::make_unique<phys::PhysicsWorld>();
    screenDraws_.clear();
    asyncLoad_.reset();
    ads_->endScene();
    sceneIndex_ = index;
    // Raised before build() and the creation steps, so keyHeld() called from them no longer sees
    // keys of the old scene.
    ++sceneSerial_;
    emit("scene", Trace::Event().integer("index", index).str("name", scenes_[static_cast<std::size_t>(index)].name));
    scenes_[static_cast<std::size_t>(index)].build();
    for (ObjectRef r : std::vector<ObjectRef>(world_.order())) refreshBodies(r);
    // This pass finishes before the first onSceneLoaded(). Both loops around it walk a copy of the
    // order, since a step may add objects and change the list.
    runCreates();
    for (ObjectRef r : std::vector<ObjectRef>(world_.order()))
        if (world_.activeInScene(r)) eachBehaviour(r, [](Behaviour& b) { b.onSceneLoaded(); });
    return true;
}

void Engine::requestLoad(int index) {
    if (index < 0 || index >= sceneCount()) {
        log("scene " + std::to_string(index) + " does not exist");
        return;
    }
    pendingLoad_ = index;
}

// A bad index still yields a job, with index -1, but it is not stored and so never leads to a
// load. A valid request replaces the job before it.
std::shared_ptr<SceneLoadJob> Engine::requestAsyncLoad(int index) {
    if (index < 0 || index >= sceneCount()) {
        log("scene " + std::to_string(index) + " does not exist");
        return std::make_shared<SceneLoadJob>(-1);
    }
    asyncLoad_ = std::make_shared<SceneLoadJob>(index);
    return asyncLoad_;
}

void Engine::applySceneLoad() {
    if (asyncLoad_) {
        asyncLoad_->advance(frameTime_);
        // A direct request already waiting wins over a finished job; loadNow() then drops that
        // job.
        if (asyncLoad_->isDone() && asyncLoad_->activationAllowed() && !pendingLoad_) pendingLoad_ = asyncLoad_->index();
    }
    if (!pendingLoad_) return;
    int index = *pendingLoad_;
    // Cleared before loading, so a request made while the new scene is built survives until the
    // next frame's end.
    pendingLoad_.reset();
    loadNow(index);
}

// --- the frame ---

void Engine::runFrame(double seconds) {
    // A 0.25 s stall counts as 0.1 s and a negative time as 0, so clock_ never runs backwards and
    // can lag behind real time.
    frameTime_ = static_cast<float>(seconds > maxFrameSeconds ? maxFrameSeconds : (seconds < 0 ? 0 : seconds));
    clock_ += frameTime_;
    ++frame_;
    stepPhysics();
    routeInput();
    runCreates();
    animate();
    runFrameSteps();
    resumeRoutines();
    applyRemovals();
    draw();
    applySceneLoad();
}

void Engine::runCreates() {
    // Objects made or activated during a step get their creation steps here, before their first frame step.
    for (std::size_t k = 0; k < world_.order().size(); ++k) {
        ObjectRef r = world_.order()[k];
        Object* o = world_.get(r);
        if (!o || o->created || !world_.activeInScene(r)) continue;
        // Set before the behaviours run, so a later pass cannot create the object twice.
        o->created = true;
        if (o->sound && o->sound->playOnCreate) playSoundOf(r);
        eachBehaviour(r, [](Behaviour& b) { b.onCreate(); });
    }
}

void Engine::runFrameSteps() {
    std::vector<ObjectRef> all = world_.order();
    for (ObjectRef r : all) {
        Object* o = world_.get(r);
        if (!o || o->behaviours.empty() || !o->created || !world_.activeInScene(r)) continue;
        eachBehaviour(r, [](Behaviour& b) { b.onFrame(); });
    }
}

void Engine::resumeRoutines() {
    std::vector<ObjectRef> all = world_.order();
    for (ObjectRef r : all)
        eachBehaviour(r, [this](Behaviour& b) {
            if (b.hasRoutines()) BehaviourAccess::resumeRoutines(b, clock_, frame_);
        });
}

void Engine::applyRemovals() {
    // Effects end by themselves once their burst is over.
    for (ObjectRef r : world_.order()) {
        Object* o = world_.get(r);
        // An effect born at 2.0 with lifetime 0.5 is marked in the first frame whose clock reaches
        // 2.5. Templates are exempt, however old.
        if (o && o->effect && !o->isTemplate && clock_ - o->effect->bornAt >= o->effect->lifetime) world_.markForRemoval(r);
    }
    std::vector<ObjectRef> marked;
    for (ObjectRef r : world_.order())
        if (const Object* o = world_.get(r); o && o->removing) marked.push_back(r);
    // The name, body and sound are dealt with while the object still exists; takeRemovals() comes
    // after.
    for (ObjectRef r : marked) {
        emit("remove", Trace::Event().str("object", world_.get(r)->name));
        leaveBody(r);
        stopSoundOf(r);
    }
    world_.takeRemovals();
}

bool Engine::keyHeld(std::string_view key) const {
    auto it = keys_.find(key);
    return it != keys_.end() && it->second == sceneSerial_;
}

void Engine::setActive(ObjectRef ref, bool active) {
    Object* o = world_.get(ref);
    if (!o || o->activeSelf == active) return;
    o->activeSelf = active;
    emit("active", Trace::Event().str("object", o->name).boolean("on", active));
    refreshBodies(ref);
}

}  // namespace bt::engine
