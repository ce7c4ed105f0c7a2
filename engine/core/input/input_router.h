#pragma once
// Input routing: a press goes to the topmost widget whose touch area holds the pointer,
// else it touches the scene: lifted within a tap's reach it presses and releases the
// object seen there, or the nearest one that takes presses within a fingertip; moved
// further it drags the view, and two fingers pinch it. A widget's release goes to the
// widget its press began on. Every finger is its own pointer; presses by name (scripts,
// bots) get pointers of their own; keys belong to the scene they went down in.
#include "engine/core/input/input_events.h"
#include "engine/core/world/world.h"
#include "platform/input.h"

#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace bt::engine {

class ScreenLayout;
class SceneList;
class LocalAds;
class TraceLog;

class InputRouter {
public:
    // Every one must outlive the router.
    InputRouter(World& world, TraceLog& log, LocalAds& ads, const ScreenLayout& layout, const SceneList& scenes)
        : world_(world), log_(log), ads_(ads), layout_(layout), scenes_(scenes) {}

    // Queued for the next input step of the frame.
    void push(InputEvent event) { queue_.push_back(std::move(event)); }
    // Handles every event queued since the last step, in order; objectAt gives the scene
    // object seen at a screen point (none when none).
    void route(const std::function<ObjectRef(float x, float y)>& objectAt);
    // Held, and went down in the scene in play.
    bool keyHeld(std::string_view key) const;
    // Whether a key of the keyboard has gone down in this run (an on-screen key counts not).
    bool keyboardUsed() const { return keyboardUsed_; }
    // What fingers on the scene did to the view in the last input step.
    const ViewGesture& gesture() const { return gesture_; }

    // Reference pixels: a finger that moves further drags instead of tapping (about 3 mm
    // on a phone held sideways), and a tap that misses every object takes the nearest one
    // within this reach (about 5 mm).
    static constexpr float tapReach = 32;
    static constexpr float nearestReach = 60;

private:
    void pointerDown(int pointer, float x, float y);
    void pointerUp(int pointer, float x, float y, const std::function<ObjectRef(float, float)>& objectAt);
    void pointerMove(int pointer, float x, float y);
    ObjectRef widgetAt(float x, float y) const;
    // The object seen at the point if it takes presses, else the nearest such one within
    // nearestReach, else whatever is seen there.
    ObjectRef pick(float x, float y, const std::function<ObjectRef(float, float)>& objectAt) const;
    void keyDown(const std::string& key);
    void press(int pointer, ObjectRef target, bool isWidget);
    void release(int pointer, bool clicked);
    void dragScrollbar(ObjectRef bar, float x, float y);
    int freeScriptPointer();
    int heldScriptPointer(std::string_view name, ObjectRef target);  // -1 when none
    void forgetScriptPress(int pointer, ObjectRef target);
    void setScrollFromPlayer(ObjectRef bar, float position);

    World& world_;
    TraceLog& log_;
    LocalAds& ads_;
    const ScreenLayout& layout_;
    const SceneList& scenes_;
    std::vector<InputEvent> queue_;
    struct Held { ObjectRef target; bool widget = false; std::uint32_t scene = 0; };
    std::map<int, Held> pointers_;               // what each pointer pressed
    // Fingers on the scene: where they went down and are, whether they drag or pinch.
    struct Touch { float startX, startY, x, y; bool gesture = false; std::uint32_t scene = 0; };
    std::map<int, Touch> touches_;
    ViewGesture gesture_;
    bool keyboardUsed_ = false;
    int nextScriptPointer_ = 0;                  // offset of the next script press's pointer
    // Script presses by target name in pointer order, so a release by name finds its press at once.
    std::map<std::string, std::set<int>, std::less<>> scriptPresses_;
    std::map<std::string, std::uint32_t, std::less<>> keys_;  // held keys and the scene they went down in
};

}  // namespace bt::engine
