#pragma once
// A behaviour is game code attached to a scene object. The engine calls its steps:
// onCreate when the object first becomes active in a created scene, onFrame once per
// frame while active, onPress/onRelease for pointer input that began on the object,
// onContact when its body begins touching another, onVolumeEntered when another body
// enters its trigger volume, onDraw in the immediate-mode drawing pass, and
// onSceneLoaded after a scene load has completed.
#include "platform/objects.h"
#include "platform/routines.h"

#include <vector>

namespace bt {

class Behaviour {
public:
    Behaviour() = default;
    Behaviour(const Behaviour&) : Behaviour() {}  // a copy (of a template) starts with no routines
    Behaviour& operator=(const Behaviour&) = delete;
    virtual ~Behaviour();

    virtual void onCreate() {}
    virtual void onFrame() {}
    virtual void onPress() {}
    virtual void onRelease() {}
    virtual void onContact(ObjectRef /*other*/) {}
    virtual void onVolumeEntered(ObjectRef /*other*/) {}
    virtual void onDraw() {}
    virtual void onSceneLoaded() {}

    // The object this behaviour is attached to.
    ObjectRef self() const { return self_; }

    // Starts a routine; its first step runs before this returns.
    void startRoutine(Routine routine);
    // Stops every routine of this behaviour at once.
    void stopRoutines();
    bool hasRoutines() const { return !routines_.empty(); }

private:
    friend struct BehaviourAccess;  // the object world's side, platform/behaviour_access.h
    ObjectRef self_;
    std::vector<Routine::Handle> routines_;
    int running_ = -1;          // index of the routine being resumed, -1 when none
    bool stopRequested_ = false;
};

// The behaviours attached to an object, in the order they were attached; empty for none.
std::vector<Behaviour*> behavioursOf(ObjectRef object);

// The first behaviour of type T on the object; nullptr when it carries none.
template <class T>
T* behaviourOf(ObjectRef object) {
    for (Behaviour* b : behavioursOf(object))
        if (auto* found = dynamic_cast<T*>(b)) return found;
    return nullptr;
}

}  // namespace bt
