// Animators as the game sees them.
#include "engine/core/running_engine.h"
#include "platform/animation.h"

#include <algorithm>

namespace bt {

using engine::Engine;
using engine::Trace;

namespace {
engine::Object* get(ObjectRef r) { return engine::runningObject(r); }
Engine& eng() { return Engine::current(); }
}  // namespace

// An object without an animator, or a name that matches no state, changes nothing. Asking again
// for the current state sets startedAt afresh and is traced again.
void playAnimation(ObjectRef animator, std::string_view state) {
    engine::Object* o = get(animator);
    if (!o || !o->animator) return;
    auto& states = o->animator->states;
    auto it = std::find_if(states.begin(), states.end(), [&](const auto& s) { return s.name == state; });
    if (it == states.end()) return;
    // The state is kept as its place in the list: a match at the third entry stores 2. Of two
    // states with one name the first is taken.
    o->animator->state = static_cast<int>(it - states.begin());
    o->animator->startedAt = eng().clock();
    eng().services().emit("animation", Trace::Event().str("object", o->name).str("state", state));
}

void setAnimationEnabled(ObjectRef animator, bool enabled) {
    if (engine::Object* o = get(animator); o && o->animator) o->animator->enabled = enabled;
}

}  // namespace bt
