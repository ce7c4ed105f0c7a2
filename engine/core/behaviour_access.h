#pragma once
// The engine's side of Behaviour: binding it to its object and running its routines.
#include "platform/behaviour.h"

namespace bt {

struct BehaviourAccess {
    static void bind(Behaviour& b, ObjectRef self) { b.self_ = self; }
    // Resumes every routine whose wait is over; finished and stopped ones are destroyed.
    static void resumeRoutines(Behaviour& b, double clock, std::uint64_t frame);
};

}  // namespace bt
