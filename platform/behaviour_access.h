#pragma once
// What the object world that holds behaviours does to them: bind each to its object and
// resume its routines once per frame. Behaviours and scene builders never call these.
#include "platform/behaviour.h"

#include <cstdint>

namespace bt {

struct BehaviourAccess {
    static void bind(Behaviour& b, ObjectRef self) { b.self_ = self; }
    // Resumes every routine whose wait is over (clock in seconds, frame the frame number);
    // finished and stopped ones are destroyed.
    static void resumeRoutines(Behaviour& b, double clock, std::uint64_t frame);
};

}  // namespace bt
