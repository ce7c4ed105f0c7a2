#pragma once
// Calls step on each behaviour of an object in turn. A step may spawn or remove objects,
// which moves or frees the object, so it is looked up again by its handle before every
// call; the loop ends when the object is gone.
#include "engine/core/world/world.h"

namespace bt::engine {

template <class Step>
void eachBehaviour(World& world, ObjectRef ref, Step step) {
    for (std::size_t i = 0;; ++i) {
        Object* o = world.get(ref);
        if (!o || i >= o->behaviours.size()) return;
        step(*o->behaviours[i]);
    }
}

}  // namespace bt::engine
