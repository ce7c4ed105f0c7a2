#pragma once
// The real game in this process, headless at 60 frames a second, with the classic
// scenes' class-wide state at its process-start values before each test.
#include "engine/core/loop/engine.h"
#include "game/classic/kuphareket2.h"
#include "game/classic/tekraroyna.h"
#include "game/classic/anladimbutonu.h"
#include "game/free/butonsol.h"
#include "platform/rendering.h"
#include "platform/transforms.h"
#include "platform/widgets.h"
#include "scenes/scene_list.h"
#include "tests/support/engine_test.h"

#include <functional>
#include <string>
#include <vector>

namespace bt::testing {

using T = tekraroyna;

class ClassicTest : public EngineTest {
protected:
    ClassicTest() : EngineTest(shippedConfig()) {}

    void SetUp() override {
        EngineTest::SetUp();
        scenes::registerAll();
        T::oyunusifirla();
        T::playsayi = 0;
        T::dil = 0;
        kuphareket2::x = {};
        kuphareket2::otooyna = 0;
        Anladımbutonu::tamam = 0;
        butonsol::buttonHeld = false;
    }

    // Frames until done holds, at most maxSeconds of game time; whether it came to hold.
    bool runUntil(const std::function<bool()>& done, double maxSeconds) {
        for (double end = engine().clock() + maxSeconds; engine().clock() < end;) {
            if (done()) return true;
            frames(1);
        }
        return done();
    }

    // Input and the frame in which the scene sees it.
    void input(engine::InputEvent::Type type, const std::string& name) {
        send(type, name);
        frames(1);
    }
    void press(const std::string& object) { input(engine::InputEvent::Type::PressObject, object); }
    void release(const std::string& object) { input(engine::InputEvent::Type::ReleaseObject, object); }
    void tap(const std::string& object) {
        press(object);
        release(object);
    }
    void pressWidget(const std::string& widget) { input(engine::InputEvent::Type::PressWidget, widget); }
    void releaseWidget(const std::string& widget) { input(engine::InputEvent::Type::ReleaseWidget, widget); }
    void tapWidget(const std::string& widget) {
        pressWidget(widget);
        releaseWidget(widget);
    }
    void key(const std::string& name, bool down) {
        input(down ? engine::InputEvent::Type::KeyDown : engine::InputEvent::Type::KeyUp, name);
    }

    ObjectRef find(std::string_view name) { return engine().world().findByName(name); }
    float signHeight() { return position(find("scoreboard")).y; }
    Colour materialColourOf(std::string_view name) { return materialColour(find(name)); }
    void removeObjectNamed(std::string_view name) { removeObject(find(name)); }

    // The match as a player starts it: instructions dismissed, the first sign settled.
    void startMatch() {
        load("2kisioyunekrani");
        tapWidget("Anladımbutonu");
        ASSERT_TRUE(waitForPlayersTurn());
    }
    bool waitForPlayersTurn() {
        return runUntil([&] { return T::sirakimde == 0 && !T::yukari && T::ikiblokdusmekontrolu == 0 && signHeight() <= 4.23f; },
                        20);
    }
    bool waitForComputersPush() {
        return runUntil([&] { return kuphareket2::otooyna == 1; }, 20);
    }
    // Presses the block and holds the forward push button until a fall is recorded.
    bool pushOut(const std::string& block) {
        tap(block);
        int falls = T::bloksayisi;
        pressWidget("ilerihareket2");
        bool fell = runUntil([&] { return T::bloksayisi != falls; }, 5);
        releaseWidget("ilerihareket2");
        return fell;
    }
    // Lays a block on the ground away from the tower; it lands within a few frames.
    void dropOnGround(const std::string& block, Vec3 at) {
        setRotation(find(block), {});
        setPosition(find(block), at);
    }

    // How many of the instructions overlay's ten elements show.
    int overlayShown() {
        int n = 0;
        auto& w = engine().world();
        for (const char* tag : {"AnladimText", "AnladimText2", "AnladimText3", "AnladimText4", "ButonText"})
            if (const auto* o = w.get(w.findByTag(tag)); o && o->text && o->text->enabled) ++n;
        for (const char* tag : {"AnladimImage", "AnladimButonu"})
            if (const auto* o = w.get(w.findByTag(tag)); o && o->image && o->image->enabled) ++n;
        for (const char* tag : {"ok1", "ok2", "ok3"})
            if (const auto* o = w.get(w.findByTag(tag)); o && o->sprite && o->sprite->visible) ++n;
        return n;
    }

    std::vector<std::string> texts(const std::string& object) {
        std::vector<std::string> out;
        for (const auto& line : traced("text", {{"object", object}})) out.push_back(field(line, "text"));
        return out;
    }
    int soundPlays(const std::string& object) {
        return static_cast<int>(traced("sound", {{"object", object}, {"action", "play"}}).size());
    }
};

}  // namespace bt::testing
