/*
 * Feeds due script actions to the engine frame by frame. Each call to play goes on from where the
 * last one stopped, dumps objects straight to the trace, turns presses, keys and taps into input
 * events for the router, and collects screenshots and the quit for the caller.
 */
#include "engine/core/script/script_player.h"

#include "engine/core/loop/engine.h"

namespace bt::engine {

namespace {

void dump(Engine& e, const std::string& name) {
    ObjectRef r = e.world().findByName(name);
    const Object* o = e.world().get(r);
    if (!o) {
        e.traceLog().log("script: no object \"" + name + "\" to dump");
        return;
    }
    glm::vec3 p = e.world().worldPosition(r);
    glm::quat q = e.world().worldRotation(r);
    Trace::Event ev;
    ev.str("object", name).vec("position", {p.x, p.y, p.z}).vec("rotation", {q.x, q.y, q.z, q.w});
    if (o->mesh) ev.vec("colour", {o->mesh->colour.r, o->mesh->colour.g, o->mesh->colour.b, o->mesh->colour.a});
    ev.boolean("active", e.world().activeInScene(r));
    e.traceLog().emit("dump", ev);
}

InputEvent toInput(const ScriptAction& a) {
    using K = ScriptAction::Kind;
    using T = InputEvent::Type;
    InputEvent e;
    e.name = a.name;
    e.x = a.x;
    e.y = a.y;
    e.value = a.value;
    e.pointer = 0;
    switch (a.kind) {
        case K::PressObject: e.type = T::PressObject; break;
        case K::ReleaseObject: e.type = T::ReleaseObject; break;
        case K::PressWidget: e.type = T::PressWidget; break;
        case K::ReleaseWidget: e.type = T::ReleaseWidget; break;
        case K::PressPoint: e.type = T::PointerDown; break;
        case K::ReleasePoint: e.type = T::PointerUp; break;
        case K::KeyDown: e.type = T::KeyDown; break;
        case K::KeyUp: e.type = T::KeyUp; break;
        case K::Scrollbar: e.type = T::Scrollbar; break;
        // A kind with no input of its own keeps the event's default type; play handles Dump,
        // Screenshot, Quit and Tap before it gets here.
        default: break;
    }
    return e;
}

}  // namespace

ScriptPlayer::Asked ScriptPlayer::play(Engine& engine, double frameClock) {
    Asked asked;
    // Stops at the first action not yet due, so the script must be in time order. The 1e-9 absorbs
    // rounding in a summed clock: ten steps of 0.1 give 0.9999999999999999, and an action at 1.0
    // still plays on that frame.
    for (; next_ < script_.size() && script_[next_].at <= frameClock + 1e-9; ++next_) {
        const ScriptAction& a = script_[next_];
        using K = ScriptAction::Kind;
        if (a.kind == K::Dump) dump(engine, a.name);
        else if (a.kind == K::Screenshot) asked.screenshots.push_back(a.name);
        else if (a.kind == K::Quit) asked.quit = true;
        else if (a.kind == K::Tap) {
            // A tap is a press and a release of pointer 0 at one point, both pushed in the same
            // frame, the press first.
            InputEvent down{InputEvent::Type::PointerDown, 0, a.x, a.y, {}, 0};
            InputEvent up = down;
            up.type = InputEvent::Type::PointerUp;
            engine.input().push(down);
            engine.input().push(up);
        } else {
            engine.input().push(toInput(a));
        }
    }
    return asked;
}

}  // namespace bt::engine
