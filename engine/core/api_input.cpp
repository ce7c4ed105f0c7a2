// Keys, the view gestures, and presses made on a player's behalf: they go into the same input queue as the
// window's and a script's events, so they are routed exactly as a player's would be.
#include "engine/core/context.h"
#include "engine/core/input_router.h"
#include "platform/input.h"

namespace bt {

using engine::here;
using engine::InputEvent;

namespace {

void queue(ObjectRef object, bool press) {
    const engine::Context& c = here();
    if (!c.input) return;
    const engine::Object* o = c.object(object);
    // A release still goes in for an object removed while held, so that its press is let go.
    if (!o && (press || !object.generation)) {
        c.log(press ? "no object to press: it is gone" : "no object to release");
        return;
    }
    using T = InputEvent::Type;
    bool widget = o && o->widget;
    InputEvent event;
    event.type = widget ? (press ? T::PressWidget : T::ReleaseWidget) : (press ? T::PressObject : T::ReleaseObject);
    if (o) event.name = o->name;
    event.target = object;
    c.input->push(std::move(event));
}

}  // namespace

bool backKeyHeld() { return here().input && here().input->keyHeld("escape"); }

ViewGesture viewGesture() { return here().input ? here().input->gesture() : ViewGesture{}; }

void pressAsPlayer(ObjectRef object) { queue(object, true); }
void releaseAsPlayer(ObjectRef object) { queue(object, false); }

}  // namespace bt
