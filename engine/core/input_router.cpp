/*
 * Turns queued input events into presses, releases, clicks and scrollbar moves on world objects.
 * Fingers, scripted presses and keys all become numbered pointers in one table, so press and
 * release treat them alike. A press records its target and the scene's serial number; a release
 * from an earlier scene is then dropped without reaching any object. route must run once per
 * frame, since a key release held back in one call is handled in the next.
 */
#include "engine/core/input_router.h"

#include "engine/core/behaviour_loop.h"
#include "engine/core/local_ads.h"
#include "engine/core/scene_list.h"
#include "engine/core/screen_layout.h"
#include "engine/core/services.h"

#include <algorithm>
#include <set>

namespace bt::engine {

namespace {
// The right and bottom edges are outside, so a point on the border of two touching widgets belongs
// to one of them only.
bool inside(const Rect& r, float x, float y) { return x >= r.x && y >= r.y && x < r.x + r.w && y < r.y + r.h; }
constexpr int scriptPointerBase = 1 << 20;  // script presses by name get pointers of their own
// Script pointers run from 1 << 20 up to just below this, and key pointers start here; release
// tells script presses by that range.
constexpr int keyPointerBase = 1 << 21;
// The same name gives the same number throughout a run, so a key's release finds the press its
// key-down made.
int keyPointer(std::string_view key) { return keyPointerBase + static_cast<int>(std::hash<std::string_view>{}(key) & 0xffff); }
}  // namespace

void InputRouter::route(const std::function<ObjectRef(float x, float y)>& objectAt) {
    std::vector<InputEvent> events;
    // Leaves queue_ empty, so held-back key events and events queued by handlers during this call
    // wait for the next one.
    events.swap(queue_);
    // A key that goes down and up between two frames (a phone's back button, a quick tap on
    // a slow frame) still counts as held for one frame: its release, and whatever follows it
    // for that key, waits for the next frame.
    std::set<std::string, std::less<>> wentDown, waiting;
    for (const InputEvent& e : events) {
        const bool keyEvent = e.type == InputEvent::Type::KeyDown || e.type == InputEvent::Type::KeyUp;
        // For down, up, down of one key in a single frame, the first down is handled now and the
        // other two wait in order. Once one event of a key waits, later ones must too, or they
        // would overtake it.
        if (keyEvent && (waiting.count(e.name) || (e.type == InputEvent::Type::KeyUp && wentDown.count(e.name)))) {
            waiting.insert(e.name);
            queue_.push_back(e);
            continue;
        }
        if (e.type == InputEvent::Type::KeyDown) wentDown.insert(e.name);
        switch (e.type) {
            case InputEvent::Type::PointerDown: pointerDown(e.pointer, e.x, e.y, objectAt); break;
            case InputEvent::Type::PointerUp: pointerUp(e.pointer, e.x, e.y); break;
            case InputEvent::Type::PointerMove: pointerMove(e.pointer, e.x, e.y); break;
            case InputEvent::Type::PressObject:
            case InputEvent::Type::PressWidget: {
                bool widget = e.type == InputEvent::Type::PressWidget;
                // A given handle wins over the name, which matters when several objects share one
                // name.
                ObjectRef target = e.target.generation ? e.target : world_.findByName(e.name);
                const Object* o = world_.get(target);
                // A scene object needs a body to be pressed and a widget press needs a widget
                // part; anything else is logged and skipped.
                if (!o || !world_.activeInScene(target) || (widget && !o->widget) || (!widget && !o->body)) {
                    services_.log(std::string("no ") + (widget ? "widget" : "object") + " \"" + e.name + "\" to press");
                    break;
                }
                int pointer = freeScriptPointer();
                scriptPresses_[e.name].insert(pointer);
                press(pointer, target, widget);
                break;
            }
            case InputEvent::Type::ReleaseObject:
            case InputEvent::Type::ReleaseWidget: {
                int pointer = heldScriptPointer(e.name, e.target);
                if (pointer < 0 && e.target.generation && !world_.get(e.target)) {
                    // Its object went while held: let that press go without a word.
                    auto held = std::find_if(pointers_.begin(), pointers_.end(),
                                             [&](const auto& p) { return p.second.target == e.target; });
                    // Looked up by handle, since the name of a removed object can no longer be
                    // checked; passing false means no click.
                    if (held != pointers_.end()) release(held->first, false);
                    break;
                }
                if (pointer < 0) {
                    services_.log("\"" + e.name + "\" is not pressed, nothing to release");
                    break;
                }
                release(pointer, true);  // as a finger lifted over it
                break;
            }
            case InputEvent::Type::KeyDown: {
                // Repeated key-downs of a held key are ignored within one scene. After a scene
                // load the serial differs, so the next key-down counts as a new press.
                if (keys_.count(e.name) && keys_.find(e.name)->second == scenes_.serial()) break;
                keys_[e.name] = scenes_.serial();
                for (ObjectRef r : world_.order()) {
                    const Object* o = world_.get(r);
                    // Only the first active object in world order with this key is pressed.
                    if (o && o->holdKey && o->holdKey->key == e.name && world_.activeInScene(r)) {
                        press(keyPointer(e.name), r, true);
                        break;
                    }
                }
                break;
            }
            case InputEvent::Type::KeyUp:
                keys_.erase(e.name);
                // The key may have pressed nothing, in which case there is only the entry in keys_
                // to forget.
                if (pointers_.count(keyPointer(e.name))) release(keyPointer(e.name), true);
                break;
            case InputEvent::Type::Scrollbar: {
                ObjectRef bar = world_.findByName(e.name);
                Object* o = world_.get(bar);
                if (!o || !o->scrollbar) {
                    services_.log("script: no scrollbar \"" + e.name + "\"");
                    break;
                }
                setScrollFromPlayer(bar, e.value);
                break;
            }
        }
    }
}

bool InputRouter::keyHeld(std::string_view key) const {
    auto it = keys_.find(key);
    // A key held across a scene load reads as not held until it goes down again.
    return it != keys_.end() && it->second == scenes_.serial();
}

int InputRouter::freeScriptPointer() {
    // Taken in turn, so thousands of presses held at once cost one step each.
    constexpr int span = keyPointerBase - scriptPointerBase;
    int pointer = 0;
    do {
        pointer = scriptPointerBase + nextScriptPointer_;
        // Wraps within the 1048576 script numbers, so it never runs into the key range; the loop
        // skips numbers still in use.
        nextScriptPointer_ = (nextScriptPointer_ + 1) % span;
    } while (pointers_.count(pointer));
    return pointer;
}

int InputRouter::heldScriptPointer(std::string_view name, ObjectRef target) {
    auto entry = scriptPresses_.find(name);
    if (entry == scriptPresses_.end()) return -1;
    // The oldest press still held on a live object of that name (on that very object when
    // one is given); presses on removed objects can never be released, so they are
    // forgotten here.
    std::set<int>& held = entry->second;
    int found = -1;
    for (auto p = held.begin(); p != held.end() && found < 0;) {
        auto it = pointers_.find(*p);
        const Object* o = it == pointers_.end() ? nullptr : world_.get(it->second.target);
        // Drops entries whose pointer was released, whose object is gone, or whose object now has
        // another name.
        if (!o || o->name != name) {
            p = held.erase(p);
            continue;
        }
        // When a target is given, presses on other objects of the same name stay held and the
        // search goes on.
        if (!target.generation || it->second.target == target) found = *p;
        ++p;
    }
    // held refers into this entry, so it must not be used after the erase.
    if (held.empty()) scriptPresses_.erase(entry);
    return found;
}

void InputRouter::forgetScriptPress(int pointer, ObjectRef target) {
    const Object* o = world_.get(target);
    if (!o) return;  // left for heldScriptPointer to drop
    auto entry = scriptPresses_.find(o->name);
    if (entry == scriptPresses_.end()) return;
    entry->second.erase(pointer);
    if (entry->second.empty()) scriptPresses_.erase(entry);
}

void InputRouter::setScrollFromPlayer(ObjectRef bar, float position) {
    Object* o = world_.get(bar);
    if (!o || !o->scrollbar) return;
    float before = o->scrollbar->position;
    o->scrollbar->position = o->scrollbar->snap(position);
    // Compared after snapping, so a drag that stays within one step does not call onChange.
    if (o->scrollbar->position != before && o->scrollbar->onChange) o->scrollbar->onChange();
}

ObjectRef InputRouter::widgetAt(float x, float y) const {
    const auto& order = world_.order();
    // Goes backwards because widgets later in the order are drawn later, so the topmost one under
    // the point is found first.
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        const Object* o = world_.get(*it);
        if (!o || !o->widget || !world_.activeInScene(*it)) continue;
        // A widget takes presses where it shows; a hidden image lets them through.
        bool target = o->image ? o->image->enabled : (o->button || o->scrollbar);
        if (target && inside(layout_.widgetRect(*it), x, y)) return *it;
    }
    return {};
}

void InputRouter::pointerDown(int pointer, float x, float y, const std::function<ObjectRef(float, float)>& objectAt) {
    // Ads are drawn over everything, so they get the pointer first and nothing beneath sees it.
    if (services_.ads().consumesPointer(x, y, layout_.width(), layout_.uiScale())) return;
    if (ObjectRef w = widgetAt(x, y)) {
        press(pointer, w, true);
        // Pressing a scrollbar also brings its handle to the finger at once, without waiting for a
        // move.
        if (world_.get(w)->scrollbar) dragScrollbar(w, x, y);
    } else if (ObjectRef o = objectAt(x, y)) {
        press(pointer, o, false);
    }
}

void InputRouter::pointerUp(int pointer, float x, float y) {
    auto it = pointers_.find(pointer);
    if (it == pointers_.end()) return;
    // A click needs the finger to lift over the widget it pressed. A press on a scene object is
    // released without one.
    release(pointer, it->second.widget && inside(layout_.widgetRect(it->second.target), x, y));
}

void InputRouter::pointerMove(int pointer, float x, float y) {
    auto it = pointers_.find(pointer);
    if (it == pointers_.end()) return;
    const Object* o = world_.get(it->second.target);
    // There is no check that the finger is still over the bar, so a drag goes on outside it until
    // release.
    if (o && o->scrollbar) dragScrollbar(it->second.target, x, y);
}

void InputRouter::dragScrollbar(ObjectRef bar, float x, float) {
    Rect r = layout_.widgetRect(bar);
    const Object* o = world_.get(bar);
    if (!o || r.w <= 0) return;
    float handle = r.w * o->scrollbar->handleSize;
    float travel = r.w - handle;
    // Centres the handle on the finger: for a bar at 100, 200 wide, with a handle of 50, x = 200
    // gives (200 - 100 - 25) / 150 = 0.5. A handle as wide as the bar leaves no travel and gives
    // 0.
    setScrollFromPlayer(bar, travel > 0 ? (x - r.x - handle / 2) / travel : 0.f);
}

void InputRouter::press(int pointer, ObjectRef target, bool isWidget) {
    pointers_[pointer] = Held{target, isWidget, scenes_.serial()};
    Object* o = world_.get(target);
    if (!o) return;
    // A count and not a flag, so a button held by two pointers stays pressed until both let go.
    if (o->button) ++o->button->pressedBy;
    eachBehaviour(world_, target, [](Behaviour& b) { b.onPress(); });
}

void InputRouter::release(int pointer, bool clicked) {
    auto it = pointers_.find(pointer);
    if (it == pointers_.end()) return;
    Held held = it->second;
    // Removed before any handler runs, so a release of the same pointer from within one finds
    // nothing to do. The copy in held outlives the erased entry.
    pointers_.erase(it);
    if (pointer >= scriptPointerBase && pointer < keyPointerBase) forgetScriptPress(pointer, held.target);
    Object* o = world_.get(held.target);
    // The object is gone or the press belongs to an earlier scene, so only the bookkeeping above
    // is done.
    if (!o || held.scene != scenes_.serial()) return;
    if (o->button && o->button->pressedBy > 0) --o->button->pressedBy;
    eachBehaviour(world_, held.target, [](Behaviour& b) { b.onRelease(); });
    // Looked up again because onRelease may have removed the object or switched it off; the click
    // comes after the release and only if it is still active.
    o = world_.get(held.target);
    if (clicked && o && o->button && o->button->onClick && world_.activeInScene(held.target)) o->button->onClick();
}

}  // namespace bt::engine
