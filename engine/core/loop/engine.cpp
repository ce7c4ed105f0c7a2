/*
 * Builds the object world of a run, swaps scenes in it and advances it frame by frame. The steps
 * walk the world's order by handle, mostly looking the object up again, because behaviours may
 * make or remove objects while they run. Removal has two phases: objects are marked first, and
 * taken out of the world only after the trace, the physics and the sounds have dealt with them. A
 * scene load, a frame and the destructor each put the engine's context in force before any
 * behaviour is called, since game code reaches the engine through it.
 */
#include "engine/core/loop/engine.h"

#include "engine/core/world/behaviour_loop.h"
#include "engine/core/clock/frame_time.h"
#include "platform/behaviour_access.h"

#include <cstdlib>

namespace bt::engine {

namespace {
// What the ad service is promised: the configuration's failures and load delay, and pages
// shown only where there is a screen to show them on.
AdTerms adTerms(const Settings& settings, const RunFlags& flags) {
    AdTerms terms;
    terms.fail = settings.config("ad.fail", "false") == "true";
    // strtod gives 0 for text that does not start with a number, so such an entry means a delay of
    // 0.
    terms.loadDelay = std::strtod(settings.config("ad.load_delay_seconds", "1.5").c_str(), nullptr);
    terms.showsPages = !flags.headless();
    return terms;
}
}  // namespace

// Members are built in the order the class declares them, not the order here: the clock and the
// local disk exist before the log and settings that use them, and adTerms reads settings and flags
// already built. An error of the settings hides one of the log.
Engine::Engine(EngineSetup setup)
    : log_(setup.traceFile, time_),
      settings_(setup.dataDir, setup.configFile, setup.settingsDisk ? *setup.settingsDisk : localDisk_, log_),
      flags_(setup.seed, setup.language, setup.headless, setup.autoplay, std::move(setup.openLink), setup.endProcess),
      ads_(log_, adTerms(settings_, flags_)),
      error_(settings_.error().empty() ? log_.error() : settings_.error()),
      screen_(setup.screen ? *setup.screen : nullScreen_),
      speaker_(setup.speaker ? *setup.speaker : nullSpeaker_) {
    flags_.setAutoplaySecondSeat(setup.autoplaySecondSeat);
}

// Left to itself, the world would be destroyed after the sounds, the frame builder and the other
// rooms declared below it. Clearing it here ends the behaviours while the whole context still
// exists.
Engine::~Engine() {
    EnterContext in(context_);  // behaviours end with their objects, in their world
    sounds_.stopAll();
    world_.clear();
}

// --- scenes ---

bool Engine::loadNow(int index) {
    // Tested before anything is torn down, so a bad index leaves the running scene as it was.
    if (!scenes_.exists(index)) return false;
    EnterContext in(context_);
    sounds_.stopAll();
    world_.clear();
    bodies_.reset();
    frames_.clearScreenDraws();
    frames_.clearFadingCopies();
    ads_.endScene();
    scenes_.entered(index);
    emit("scene", Trace::Event().integer("index", index).str("name", scenes_.name(index)));
    scenes_.build(index);
    // Bodies enter only once the whole scene is built, with every parent in place for their world
    // poses. refresh also visits children; a second visit finds the body there and does nothing.
    for (ObjectRef r : std::vector<ObjectRef>(world_.order())) bodies_.refresh(r);
    runCreates();
    for (ObjectRef r : std::vector<ObjectRef>(world_.order()))
        if (world_.activeInScene(r)) eachBehaviour(world_, r, [](Behaviour& b) { b.onSceneLoaded(); });
    return true;
}

void Engine::applySceneLoad() {
    if (std::optional<int> next = scenes_.due(time_.frameTime)) loadNow(*next);
}

// --- the frame ---

void Engine::runFrame(double seconds) {
    EnterContext in(context_);
    time_.frameTime = static_cast<float>(clampedFrameSeconds(seconds));
    // The clock adds the clamped length, not the one passed in, so whatever the clamp cuts off
    // never reaches game time.
    time_.clock += time_.frameTime;
    ++time_.frame;
    sounds_.startDue();
    bodies_.step(time_.frameTime);
    input_.route([this](float x, float y) { return objectAt(x, y); });
    runCreates();
    animate();
    runFrameSteps();
    resumeRoutines();
    applyRemovals();
    draw();
    applySceneLoad();
}

ObjectRef Engine::objectAt(float x, float y) const {
    auto ray = layout_.rayThrough(x, y);
    return ray ? bodies_.firstHit(ray->from, ray->to) : ObjectRef{};
}

// The size is read anew on each turn, so an object that an onCreate appends to the order is
// reached in the same pass.
void Engine::runCreates() {
    // Objects made or activated during a step get their creation steps here, before their first frame step.
    for (std::size_t k = 0; k < world_.order().size(); ++k) {
        ObjectRef r = world_.order()[k];
        Object* o = world_.get(r);
        if (!o || o->created || !world_.activeInScene(r)) continue;
        // Set before the behaviours run, so no later pass creates the object twice. An inactive
        // object stays unmarked until a pass finds it active.
        o->created = true;
        if (o->sound && o->sound->playOnCreate) sounds_.play(r);
        eachBehaviour(world_, r, [](Behaviour& b) { b.onCreate(); });
    }
}

void Engine::runFrameSteps() {
    // A copy: objects made by an onFrame wait for the next frame, after their creation step.
    std::vector<ObjectRef> all = world_.order();
    for (ObjectRef r : all) {
        Object* o = world_.get(r);
        if (!o || o->behaviours.empty() || !o->created || !world_.activeInScene(r)) continue;
        eachBehaviour(world_, r, [](Behaviour& b) { b.onFrame(); });
    }
}

void Engine::resumeRoutines() {
    std::vector<ObjectRef> all = world_.order();
    for (ObjectRef r : all)
        eachBehaviour(world_, r, [this](Behaviour& b) {
            if (b.hasRoutines()) BehaviourAccess::resumeRoutines(b, time_.clock, time_.frame);
        });
}

void Engine::applyRemovals() {
    // Effects end by themselves once their burst is over.
    for (ObjectRef r : world_.order()) {
        // An effect born at 10 with a lifetime of 2 is marked in the first frame whose clock
        // reaches 12; templates stay.
        Object* o = world_.get(r);
        if (o && o->effect && !o->isTemplate && time_.clock - o->effect->bornAt >= o->effect->lifetime) world_.markForRemoval(r);
    }
    std::vector<ObjectRef> marked;
    for (ObjectRef r : world_.order())
        if (const Object* o = world_.get(r); o && o->removing) marked.push_back(r);
    for (ObjectRef r : marked) {
        emit("remove", Trace::Event().str("object", world_.get(r)->name));
        bodies_.leave(r);
        sounds_.stop(r);
    }
    // Comes last, because the loop above still needs each object's name, body and sound.
    world_.takeRemovals();
}

}  // namespace bt::engine
