// Keys, the view gestures, and presses made on a player's behalf: they go into the same input queue as the
// window's and a script's events, so they are routed exactly as a player's would be.
#include "engine/core/engine.h"
#include "platform/input.h"

namespace bt {

using engine::Engine;
using engine::InputEvent;

namespace {

void queue(ObjectRef object, bool press) {
    if (!Engine::running()) return;
    Engine& e = Engine::current();
    const engine::Object* o = e.world().get(object);
    // A release still goes in for an object removed while held, so that its press is let go.
    if (!o && (press || !object.generation)) {
        e.services().log(press ? "no object to press: it is gone" : "no object to release");
        return;
    }
    using T = InputEvent::Type;
    bool widget = o && o->widget;
    InputEvent event;
    event.type = widget ? (press ? T::PressWidget : T::ReleaseWidget) : (press ? T::PressObject : T::ReleaseObject);
    if (o) event.name = o->name;
    event.target = object;
    e.input().push(std::move(event));
}

}  // namespace

bool backKeyHeld() { return Engine::running() && Engine::current().input().keyHeld("escape"); }

ViewGesture viewGesture() { return Engine::running() ? Engine::current().input().gesture() : ViewGesture{}; }

void pressAsPlayer(ObjectRef object) { queue(object, true); }
void releaseAsPlayer(ObjectRef object) { queue(object, false); }

}  // namespace bt
