// Behaviours as the game sees them: their routines and the behaviours of an object.
#include "platform/behaviour_access.h"
#include "engine/core/context/context.h"
#include "engine/core/world/world.h"

#include <algorithm>

namespace bt {

namespace {
// A routine whose owner stopped it while it was running is destroyed once it suspends.
void destroyAll(std::vector<Routine::Handle>& routines) {
    for (auto h : routines) h.destroy();
    routines.clear();
}
constexpr double clockSlack = 1e-6;  // the clock is a sum of frame times; don't miss a wait by rounding
}  // namespace

void WaitSeconds::await_suspend(Routine::Handle h) const noexcept {
    h.promise().wakeAt = engine::here().clock() + seconds;
    h.promise().wakeFrame = engine::here().frame() + 1;
}

void NextFrame::await_suspend(Routine::Handle h) const noexcept {
    h.promise().wakeAt = engine::here().clock();
    h.promise().wakeFrame = engine::here().frame() + 1;
}

std::vector<Behaviour*> behavioursOf(ObjectRef object) {
    std::vector<Behaviour*> found;
    if (engine::Object* o = engine::here().object(object))
        for (auto& b : o->behaviours) found.push_back(b.get());
    return found;
}

Behaviour::~Behaviour() { destroyAll(routines_); }

void Behaviour::startRoutine(Routine routine) {
    Routine::Handle h = routine.release();
    if (!h) return;
    routines_.push_back(h);
    int saved = running_;
    running_ = static_cast<int>(routines_.size()) - 1;
    h.resume();
    running_ = saved;
    if (stopRequested_ && saved < 0) {
        // Its first step stopped its owner's routines: it takes no further step.
        stopRequested_ = false;
        destroyAll(routines_);
        return;
    }
    if (h.done()) {
        h.destroy();
        std::erase(routines_, h);
    }
}

void Behaviour::stopRoutines() {
    if (running_ < 0) {
        destroyAll(routines_);
        return;
    }
    // Stopped from inside one of its own routines: that one cannot be destroyed while it runs.
    Routine::Handle self = routines_[static_cast<std::size_t>(running_)];
    for (auto h : routines_)
        if (h != self) h.destroy();
    routines_.assign(1, self);
    running_ = 0;
    stopRequested_ = true;
}

void BehaviourAccess::resumeRoutines(Behaviour& b, double clock, std::uint64_t frame) {
    for (std::size_t i = 0; i < b.routines_.size(); ++i) {
        Routine::Handle h = b.routines_[i];
        auto& p = h.promise();
        if (h.done() || frame < p.wakeFrame || clock + clockSlack < p.wakeAt) continue;
        b.running_ = static_cast<int>(i);
        h.resume();
        i = static_cast<std::size_t>(b.running_);  // stopRoutines may have moved it
        b.running_ = -1;
        if (b.stopRequested_) {
            b.stopRequested_ = false;
            destroyAll(b.routines_);
            return;
        }
    }
    std::erase_if(b.routines_, [](Routine::Handle h) {
        if (!h.done()) return false;
        h.destroy();
        return true;
    });
}

}  // namespace bt
