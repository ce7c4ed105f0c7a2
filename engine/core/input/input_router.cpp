#include "engine/core/input/input_router.h"

#include "engine/core/world/behaviour_loop.h"
#include "engine/core/context/context.h"
#include "engine/core/ad_service/local_ads.h"
#include "engine/core/scene_list/scene_list.h"
#include "engine/core/layout/screen_layout.h"
#include "engine/core/services/trace_log.h"
#include "platform/input.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace bt::engine {

namespace {
bool inside(const Rect& r, float x, float y) { return x >= r.x && y >= r.y && x < r.x + r.w && y < r.y + r.h; }
constexpr int scriptPointerBase = 1 << 20;  // script presses by name get pointers of their own
constexpr int keyPointerBase = 1 << 21;
int keyPointer(std::string_view key) { return keyPointerBase + static_cast<int>(std::hash<std::string_view>{}(key) & 0xffff); }
}  // namespace

void InputRouter::route(const std::function<ObjectRef(float x, float y)>& objectAt) {
    std::vector<InputEvent> events;
    events.swap(queue_);
    gesture_ = {};
    // A key that goes down and up between two frames (a phone's back button, a quick tap on
    // a slow frame) still counts as held for one frame: its release, and whatever follows it
    // for that key, waits for the next frame.
    std::set<std::string, std::less<>> wentDown, waiting;
    for (const InputEvent& e : events) {
        const bool keyEvent = e.type == InputEvent::Type::KeyDown || e.type == InputEvent::Type::KeyUp;
        if (keyEvent && (waiting.count(e.name) || (e.type == InputEvent::Type::KeyUp && wentDown.count(e.name)))) {
            waiting.insert(e.name);
            queue_.push_back(e);
            continue;
        }
        if (e.type == InputEvent::Type::KeyDown) wentDown.insert(e.name);
        switch (e.type) {
            case InputEvent::Type::PointerDown: pointerDown(e.pointer, e.x, e.y); break;
            case InputEvent::Type::PointerUp: pointerUp(e.pointer, e.x, e.y, objectAt); break;
            case InputEvent::Type::PointerMove: pointerMove(e.pointer, e.x, e.y); break;
            case InputEvent::Type::PressObject:
            case InputEvent::Type::PressWidget: {
                bool widget = e.type == InputEvent::Type::PressWidget;
                ObjectRef target = e.target.generation ? e.target : world_.findByName(e.name);
                const Object* o = world_.get(target);
                if (!o || !world_.activeInScene(target) || (widget && !o->widget) || (!widget && !o->body)) {
                    log_.log(std::string("no ") + (widget ? "widget" : "object") + " \"" + e.name + "\" to press");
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
                    if (held != pointers_.end()) release(held->first, false);
                    break;
                }
                if (pointer < 0) {
                    log_.log("\"" + e.name + "\" is not pressed, nothing to release");
                    break;
                }
                release(pointer, true);  // as a finger lifted over it
                break;
            }
            case InputEvent::Type::KeyDown:
                keyboardUsed_ = true;
                keyDown(e.name);
                break;
            case InputEvent::Type::KeyUp:
                keys_.erase(e.name);
                if (pointers_.count(keyPointer(e.name))) release(keyPointer(e.name), true);
                break;
            case InputEvent::Type::Scrollbar: {
                ObjectRef bar = world_.findByName(e.name);
                Object* o = world_.get(bar);
                if (!o || !o->scrollbar) {
                    log_.log("script: no scrollbar \"" + e.name + "\"");
                    break;
                }
                setScrollFromPlayer(bar, e.value);
                break;
            }
        }
    }
}

void InputRouter::keyDown(const std::string& key) {
    if (keys_.count(key) && keys_.find(key)->second == scenes_.serial()) return;
    keys_[key] = scenes_.serial();
    for (ObjectRef r : world_.order()) {
        const Object* o = world_.get(r);
        if (o && o->holdKey && o->holdKey->key == key && world_.activeInScene(r)) {
            press(keyPointer(key), r, true);
            break;
        }
    }
}

bool InputRouter::keyHeld(std::string_view key) const {
    auto it = keys_.find(key);
    return it != keys_.end() && it->second == scenes_.serial();
}

int InputRouter::freeScriptPointer() {
    // Taken in turn, so thousands of presses held at once cost one step each.
    constexpr int span = keyPointerBase - scriptPointerBase;
    int pointer = 0;
    do {
        pointer = scriptPointerBase + nextScriptPointer_;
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
        if (!o || o->name != name) {
            p = held.erase(p);
            continue;
        }
        if (!target.generation || it->second.target == target) found = *p;
        ++p;
    }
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
    if (o->scrollbar->position != before && o->scrollbar->onChange) o->scrollbar->onChange();
}

ObjectRef InputRouter::widgetAt(float x, float y) const {
    const auto& order = world_.order();
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        const Object* o = world_.get(*it);
        if (!o || !o->widget || !world_.activeInScene(*it)) continue;
        // A widget takes presses where it shows, a control within a fingertip of it too; a
        // hidden image lets them through.
        bool control = o->button || o->scrollbar || !o->behaviours.empty();
        bool target = o->image ? o->image->enabled : control;
        if (target && inside(control ? layout_.touchRect(*it) : layout_.widgetRect(*it), x, y)) return *it;
    }
    return {};
}

void InputRouter::pointerDown(int pointer, float x, float y) {
    if (ads_.consumesPointer(x, y, layout_.safeRect(), layout_.uiScale())) return;
    if (ObjectRef w = widgetAt(x, y); world_.get(w)) {
        press(pointer, w, true);
        if (world_.get(w)->scrollbar) dragScrollbar(w, x, y);
        return;
    }
    // A second finger on the scene makes both a pinch: neither taps any more.
    bool other = false;
    for (auto& [id, t] : touches_)
        if (t.scene == scenes_.serial()) other = t.gesture = true;
    touches_[pointer] = Touch{x, y, x, y, other, scenes_.serial()};
}

void InputRouter::pointerUp(int pointer, float x, float y, const std::function<ObjectRef(float, float)>& objectAt) {
    if (auto t = touches_.find(pointer); t != touches_.end()) {
        // A tap presses where the finger went down, as a press always has.
        Touch touch = t->second;
        touches_.erase(t);
        if (touch.gesture || touch.scene != scenes_.serial()) return;
        if (ObjectRef o = pick(touch.startX, touch.startY, objectAt); world_.get(o)) {
            press(pointer, o, false);
            release(pointer, false);
        }
        return;
    }
    auto it = pointers_.find(pointer);
    if (it == pointers_.end()) return;
    release(pointer, it->second.widget && inside(layout_.touchRect(it->second.target), x, y));
}

void InputRouter::pointerMove(int pointer, float x, float y) {
    if (auto t = touches_.find(pointer); t != touches_.end()) {
        Touch& touch = t->second;
        float fromX = touch.x, fromY = touch.y;
        touch.x = x;
        touch.y = y;
        if (touch.scene != scenes_.serial()) return;
        float s = layout_.uiScale();
        const Touch* other = nullptr;
        for (const auto& [id, u] : touches_)
            if (id != pointer && u.scene == touch.scene) other = &u;
        if (other) {
            float before = std::hypot(fromX - other->x, fromY - other->y), now = std::hypot(x - other->x, y - other->y);
            if (before > s) gesture_.pinch *= now / before;
        } else if (touch.gesture) {
            gesture_.drag.x += (x - fromX) / s;
            gesture_.drag.y += (y - fromY) / s;
        } else if (std::hypot(x - touch.startX, y - touch.startY) > tapReach * s) {
            touch.gesture = true;  // the drag counts from here on, so the view does not jump
        }
        return;
    }
    auto it = pointers_.find(pointer);
    if (it == pointers_.end()) return;
    const Object* o = world_.get(it->second.target);
    if (o && o->scrollbar) dragScrollbar(it->second.target, x, y);
}

ObjectRef InputRouter::pick(float x, float y, const std::function<ObjectRef(float, float)>& objectAt) const {
    auto takesPresses = [this](ObjectRef r) {
        const Object* o = world_.get(r);
        return o && !o->behaviours.empty();
    };
    ObjectRef seen = objectAt(x, y);
    if (takesPresses(seen)) return seen;
    // Rings of rays outwards, 4 reference pixels apart and their rays at most 6 apart
    // along each ring (some 500 rays to the reach, under a millisecond), so the first
    // object found is the nearest on the screen to the finger, to a pixel or two of a phone's.
    float step = 4 * layout_.uiScale(), along = 6 * layout_.uiScale(), reach = nearestReach * layout_.uiScale();
    for (float r = step; r <= reach + step / 2; r += step) {
        int rays = std::max(8, static_cast<int>(std::ceil(2 * 3.14159265f * r / along)));
        for (int k = 0; k < rays; ++k) {
            float a = 2 * 3.14159265f * static_cast<float>(k) / static_cast<float>(rays);
            ObjectRef near = objectAt(x + r * std::cos(a), y + r * std::sin(a));
            if (takesPresses(near)) return near;
        }
    }
    return seen;
}

void InputRouter::dragScrollbar(ObjectRef bar, float x, float) {
    Rect r = layout_.widgetRect(bar);
    const Object* o = world_.get(bar);
    if (!o || r.w <= 0) return;
    float handle = r.w * o->scrollbar->handleSize;
    float travel = r.w - handle;
    setScrollFromPlayer(bar, travel > 0 ? (x - r.x - handle / 2) / travel : 0.f);
}

void InputRouter::press(int pointer, ObjectRef target, bool isWidget) {
    pointers_[pointer] = Held{target, isWidget, scenes_.serial()};
    Object* o = world_.get(target);
    if (!o) return;
    if (o->button) ++o->button->pressedBy;
    if (o->button && !o->button->key.empty()) keyDown(o->button->key);
    eachBehaviour(world_, target, [](Behaviour& b) { b.onPress(); });
}

void InputRouter::release(int pointer, bool clicked) {
    auto it = pointers_.find(pointer);
    if (it == pointers_.end()) return;
    Held held = it->second;
    pointers_.erase(it);
    if (pointer >= scriptPointerBase && pointer < keyPointerBase) forgetScriptPress(pointer, held.target);
    Object* o = world_.get(held.target);
    // An on-screen key lets go in the next input step, so it counts as held for a frame at least.
    if (o && o->button && !o->button->key.empty())
        queue_.push_back(InputEvent{InputEvent::Type::KeyUp, 0, 0, 0, o->button->key, 0, {}});
    if (!o || held.scene != scenes_.serial()) return;
    if (o->button && o->button->pressedBy > 0) --o->button->pressedBy;
    eachBehaviour(world_, held.target, [](Behaviour& b) { b.onRelease(); });
    o = world_.get(held.target);
    if (clicked && o && o->button && o->button->onClick && world_.activeInScene(held.target)) o->button->onClick();
}

}  // namespace bt::engine

// Input as the game sees it (platform/input.h): keys, the view gestures, and presses made
// on a player's behalf. These go into the same queue as the window's and a script's
// events, so they are routed exactly as a player's would be.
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
