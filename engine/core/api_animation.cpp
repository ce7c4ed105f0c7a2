// Animators as the game sees them.
#include "engine/core/context.h"
#include "platform/animation.h"

#include <algorithm>

namespace bt {

using engine::here;
using engine::Trace;

// An unknown state name leaves the current animation running. Naming the state that already plays
// starts it again from its beginning, since startedAt is set every time.
void playAnimation(ObjectRef animator, std::string_view state) {
    engine::Object* o = here().object(animator);
    if (!o || !o->animator) return;
    auto& states = o->animator->states;
    auto it = std::find_if(states.begin(), states.end(), [&](const auto& s) { return s.name == state; });
    if (it == states.end()) return;
    o->animator->state = static_cast<int>(it - states.begin());
    o->animator->startedAt = here().clock();
    here().emit("animation", Trace::Event().str("object", o->name).str("state", state));
}

// Touches only the flag: the state and its start time stay as they were, and no trace event is
// written.
void setAnimationEnabled(ObjectRef animator, bool enabled) {
    if (engine::Object* o = here().object(animator); o && o->animator) o->animator->enabled = enabled;
}

}  // namespace bt
