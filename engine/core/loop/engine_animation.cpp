// Animators: each active one moves its object along the keys of its state, and the
// object's body follows.
#include "engine/core/context/context.h"
#include "engine/core/loop/engine.h"
#include "platform/animation.h"
#include "platform/transforms.h"

#include <algorithm>
#include <cmath>

namespace bt::engine {

namespace {
// Keeps 0 and 1 where they are and is flat at both ends; 0.25 gives 0.0625 * 2.5 = 0.15625.
float smooth(float t) { return t * t * (3.f - 2.f * t); }
}  // namespace

void Engine::animate() {
    for (ObjectRef r : world_.order()) {
        Object* o = world_.get(r);
        if (!o || !o->animator || !o->animator->enabled || !world_.activeInScene(r)) continue;
        AnimatorPart& a = *o->animator;
        if (a.state < 0 || a.state >= static_cast<int>(a.states.size())) continue;
        const auto& st = a.states[static_cast<std::size_t>(a.state)];
        if (st.keys.empty()) continue;
        float length = st.keys.back().time;
        // The pose is worked out from the time since the start, not added up frame by frame, so
        // uneven frames cause no drift.
        float t = static_cast<float>(time_.clock - a.startedAt);
        if (st.loop && length > 0) t = std::fmod(t, length);
        // A one-off state rests on its last key once its time is over.
        t = std::clamp(t, 0.f, length);
        std::size_t k = 0;
        while (k + 1 < st.keys.size() && st.keys[k + 1].time < t) ++k;
        // With keys at 0, 1 and 3 and t = 2, k stops at 1 and f becomes (2 - 1) / (3 - 1) = 0.5.
        const auto& k0 = st.keys[k];
        const auto& k1 = st.keys[std::min(k + 1, st.keys.size() - 1)];
        float span = k1.time - k0.time;
        // The span is 0 for a single key or two keys at the same time; the later key then counts
        // in full.
        float f = span > 0 ? std::clamp((t - k0.time) / span, 0.f, 1.f) : 1.f;
        if (!st.loop) f = smooth(f);  // one-off moves ease in and out; loops keep an even pace
        Vec3 p = k0.localPosition + (k1.localPosition - k0.localPosition) * f;
        // Angles are blended as plain numbers, so keys from 0 to 360 make a full turn.
        Vec3 e = k0.localEuler + (k1.localEuler - k0.localEuler) * f;
        o->localPosition = {p.x, p.y, p.z};
        Quat q = quatFromEuler(e);
        o->localRotation = glm::quat(q.w, q.x, q.y, q.z);
        // Must follow the new local pose, as the body is set from the world pose; children's
        // bodies move along.
        bodies_.syncFromObject(r);
    }
}

}  // namespace bt::engine

// Animators as the game sees them (platform/animation.h).
namespace bt {

using engine::here;
using engine::Trace;

// Asking for the state already playing starts it over from its first key. An unknown name changes
// nothing and leaves no trace event.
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

void setAnimationEnabled(ObjectRef animator, bool enabled) {
    if (engine::Object* o = here().object(animator); o && o->animator) o->animator->enabled = enabled;
}

}  // namespace bt
